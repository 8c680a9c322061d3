#pragma once

#include "verse_data/aya_record.h"
#include "word_forms/arabic_lexicon.h"
#include "word_forms/indonesian_lexicon.h"
#include "word_forms/word_counts.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

using FamilyId = std::uint32_t;
inline constexpr FamilyId NO_FAMILY = std::numeric_limits<FamilyId>::max();

// The words of one side grouped into families: the tokens of the side's
// normal form (marks ignored) that are forms of one word share a family.
class SideFamilies final {
public:
    // The family of a token of this side's normal form, NO_FAMILY for a
    // text that is no token of the loaded verses.
    [[nodiscard]] FamilyId family_of_token(std::string_view token) const;
    // The family whose base is `key`, NO_FAMILY where no word has it.
    [[nodiscard]] FamilyId family_of_key(std::string_view key) const;

    // The base the family's forms share (in UTF-8, as the lexicon spells it).
    [[nodiscard]] std::string_view key(FamilyId family) const { return keys_[family]; }
    // The distinct tokens of a family, in the order they first stand in the text.
    [[nodiscard]] std::span<const std::string_view> members(FamilyId family) const {
        return members_[family];
    }
    [[nodiscard]] std::size_t size() const { return keys_.size(); }

    // Adds `token` (in the order of the text) to the family of `key`.
    void add(std::string_view token, std::string_view key);
    // Makes room for `tokens` tokens (and as many families at most).
    void reserve(std::size_t tokens);

private:
    WordCounts token_families_; // token -> family
    WordCounts key_families_;   // key -> family
    std::vector<std::string> keys_;
    std::vector<std::vector<std::string_view>> members_; // views into token_families_
};

// A distinct written word of a load's Arabic text: the token of the normal
// form (marks ignored) it gives, the word as written (for its standard
// spelling: its marks tell a dagger alef, a tanwin), and how often it stands.
// A word that the normal form cuts in pieces gives each piece as its own
// word, written as the token.
struct ArabicWordUse {
    std::string_view token;
    std::string_view written;
    std::uint32_t count = 0;
};

// A distinct token of a load's translation in the normal form, counted.
struct IndonesianWordUse {
    std::string_view token;
    std::uint32_t count = 0;
};

// The words of one load, each side in the order the text first uses them.
struct LoadedWords {
    std::vector<ArabicWordUse> arabic;
    std::vector<IndonesianWordUse> indonesian;
};

// The words of records, read from them: for the callers that have no
// suggestion index to take them from.
class WordsOfRecords final {
public:
    explicit WordsOfRecords(const RecordList& records);
    [[nodiscard]] const LoadedWords& words() const { return words_; }

private:
    std::deque<std::string> storage_; // the texts the Arabic uses view
    WordCounts indonesian_counts_;    // whose keys the Indonesian uses view
    LoadedWords words_;
};

// Both sides' families of one load's records, and the family a typed word
// belongs to, worked out against them. Built once per load.
class WordFamilies final {
public:
    // Reads the words of `records` itself.
    explicit WordFamilies(const RecordList& records);
    // From words already read (the suggestion index reads them anyway);
    // what `words` views need only last as long as the construction.
    explicit WordFamilies(const LoadedWords& words);

    [[nodiscard]] const SideFamilies& arabic() const { return arabic_; }
    [[nodiscard]] const SideFamilies& indonesian() const { return indonesian_; }

    // The family of one word of an Arabic query, as typed (any spelling,
    // with or without marks): ٱلصَّلَوٰةَ, الصلاة and صلاتهم all name the
    // family of الصلاة.
    [[nodiscard]] FamilyId arabic_family_of(std::string_view raw_word) const;
    // The family of one token of an Indonesian query's normal form:
    // "ampun", "mengampuni" and "syukur" each name their word's family.
    [[nodiscard]] FamilyId indonesian_family_of(std::string_view token) const;

    // A whole query as families, one for each token of its normal form
    // on that side (marks ignored); empty when the normal form is.
    [[nodiscard]] std::vector<FamilyId> arabic_query(std::string_view raw_query) const;
    [[nodiscard]] std::vector<FamilyId> indonesian_query(std::string_view raw_query) const;

private:
    [[nodiscard]] std::string arabic_key(std::u32string_view spelling, bool tanwin_alef) const;
    [[nodiscard]] std::string indonesian_key(std::string_view token) const;

    ArabicLexicon arabic_lexicon_;
    IndonesianLexicon indonesian_lexicon_;
    SideFamilies arabic_;
    SideFamilies indonesian_;
};

} // namespace tavrilo
