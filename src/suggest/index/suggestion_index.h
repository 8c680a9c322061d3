#pragma once

#include "suggest/index/key_lists.h"
#include "suggest/index/side_views.h"
#include "suggest/index/text_id_table.h"
#include "suggest/index/token_bytes.h"
#include "verse_data/aya_record.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

class SideIndex;

// A part of a side made from its other parts the first time it is asked
// for, on any thread, so that a query that needs none of it costs none of
// its memory: the places of tokens and words, the counts of tokens, the
// keys by length.
template <class Part> class MadeOnFirstUse final {
public:
    using Make = Part (*)(const SideIndex&);

    MadeOnFirstUse(const SideIndex& side, Make make)
        : side_(side)
        , make_(make) {}

    [[nodiscard]] const Part& get() const {
        std::call_once(made_, [this] { part_ = make_(side_); });
        return part_;
    }
    operator const Part&() const { return get(); }
    [[nodiscard]] decltype(auto) operator[](std::size_t i) const { return get()[i]; }
    [[nodiscard]] std::size_t size() const { return get().size(); }
    [[nodiscard]] bool empty() const { return get().size() == 0; }
    [[nodiscard]] auto begin() const { return get().begin(); }
    [[nodiscard]] auto end() const { return get().end(); }

private:
    const SideIndex& side_;
    Make make_;
    mutable std::once_flag made_;
    mutable Part part_;
};

// A key of words_by_key, for the typo search.
struct ListedKey {
    std::uint32_t key;     // its id in words_by_key
    std::uint64_t letters; // letter_classes of the key
};

// The keys of a side by their length, each length's in the order of their
// ids, in one list.
struct KeysByLength {
    std::vector<ListedKey> listed; // by length, then by id
    std::vector<std::span<const ListedKey>> lengths;

    [[nodiscard]] std::span<const ListedKey> operator[](std::size_t length) const {
        return lengths[length];
    }
    [[nodiscard]] std::size_t size() const { return lengths.size(); }
    [[nodiscard]] auto begin() const { return lengths.begin(); }
    [[nodiscard]] auto end() const { return lengths.end(); }
};

// How often a token stands in a side's verses, and in how many verses.
struct TokenCount {
    std::uint32_t occurrences = 0;
    std::uint32_t verses = 0;
};

// The counts of a side's tokens as the block keeps them: per token its
// occurrences and its verses, one after the other.
class TokenCounts final {
public:
    TokenCounts() = default;
    explicit TokenCounts(BlockU32s pairs)
        : pairs_(pairs) {}
    [[nodiscard]] TokenCount operator[](std::size_t token) const {
        return {pairs_[2 * token], pairs_[2 * token + 1]};
    }
    [[nodiscard]] std::size_t size() const { return pairs_.size() / 2; }

private:
    BlockU32s pairs_;
};

struct IndexedWord {
    std::uint32_t occurrences = 0;
};

// One side of the loaded verses (the Arabic texts or the translations), in
// the search's normal form with marks ignored: tokens with their places for
// counting, and the distinct words with their spellings and keys for finding
// what a reader meant. Its texts and lists are views of the side's bytes in
// an index block (index_block.h), which the SuggestionIndex keeps; only what
// the block leaves out is made as it is read, and the places of tokens and
// words, the counts of tokens and the keys by length when first asked for.
// It stays where it is made.
class SideIndex final {
public:
    SideIndex();
    SideIndex(const SideIndex&) = delete;
    SideIndex& operator=(const SideIndex&) = delete;

    std::string_view block; // the side's bytes, all of them

    TextIdTable token_ids;       // by the token's text
    std::string_view token_text; // the distinct tokens, one after another
    BlockU32s token_starts;      // token i: token_text[starts[i], starts[i + 1])
    std::uint32_t token_count = 0;
    MadeOnFirstUse<FlatLists<VersePlace>> token_places; // per token, in file order
    TokenCounts token_counts;                           // per token
    VerseTokenLists verse_tokens;                       // per verse: its normal form

    TextIdTable word_ids;           // by normal form, unless the words are the tokens
    bool words_are_tokens = false;  // word i is token i
    std::vector<IndexedWord> words; // per word
    std::string_view normal_text;   // the words' normal forms, one after another
    BlockU32s word_starts;          // word i: normal_text[starts[i], starts[i + 1])
    IdListsView word_tokens;        // per word, the tokens of its normal form
    SpellingLists word_spellings;   // per word: every distinct surface, in order of first use
    MadeOnFirstUse<FlatLists<VersePlace>>
        word_places;               // per word: (verse, word position), in file order
    VerseWordLists verse_words;    // per verse, in order
    std::vector<WordId> word_of;   // per spelling
    std::string_view surface_text; // the distinct surfaces, one after another
    BlockU32s surface_starts;      // as token_starts
    // False for a surface that is no word to offer: "(doa)nya" holds a
    // bracket, which the search reads as a space.
    ByteFlags surface_offered;

    // Words by their loose key, and the keys by length for the typo search.
    using ListedKey = tavrilo::ListedKey;
    KeyLists words_by_key;
    MadeOnFirstUse<KeysByLength> keys_by_length;
    // Latin words by their consonants; empty for the Arabic side.
    KeyLists words_by_consonants;

    [[nodiscard]] std::string_view token(TokenId id) const {
        return token_text.substr(token_starts[id], token_starts[id + 1] - token_starts[id]);
    }
    [[nodiscard]] std::string_view normal_form(WordId id) const {
        return normal_text.substr(word_starts[id], word_starts[id + 1] - word_starts[id]);
    }
    [[nodiscard]] std::string_view surface(std::uint32_t id) const {
        return surface_text.substr(surface_starts[id], surface_starts[id + 1] - surface_starts[id]);
    }
    [[nodiscard]] std::size_t surface_count() const { return surface_starts.size() - 1; }
    // TextIdTable::NONE for a text that is no token, or no word, of this side.
    [[nodiscard]] TokenId find_token(std::string_view text) const;
    [[nodiscard]] WordId find_word(std::string_view normal_form) const;
};

// A sura name of the loaded file, or the usual names of one of its suras,
// and the keys a typed name is compared with.
struct IndexedSura {
    std::int64_t sura_index;
    std::string name;                      // as the file names it
    std::vector<std::u32string> keys;      // the whole name, in the spellings readers type
    std::vector<std::u32string> keys_bare; // the same without the article: An-Nisa -> nisa
};

class ByteReader;

enum class IndexSide { arabic, translation };

// Records to be made the first time an index is asked for them, and their
// number, known before; `make` throws where they cannot be made.
struct LaterRecords {
    std::size_t verses = 0;
    std::function<SharedRecords()> make;
};

// Everything the suggestions read, built once from one load's records, or
// read from a block that was. It keeps the records alive, and the block its
// sides view; the search itself never uses it. A side read apart from the
// block's other parts is read the first time it is asked for, on any
// thread, and so are records to be made later; one that cannot be read or
// made then throws what its reading threw, each time it is asked for.
class SuggestionIndex final {
public:
    explicit SuggestionIndex(SharedRecords records);
    SuggestionIndex(const SuggestionIndex&) = delete;
    SuggestionIndex& operator=(const SuggestionIndex&) = delete;

    [[nodiscard]] const SharedRecords& records() const;
    [[nodiscard]] const SideIndex& arabic() const { return side(IndexSide::arabic); }
    [[nodiscard]] const SideIndex& indonesian() const { return side(IndexSide::translation); }
    [[nodiscard]] const SideIndex& side(IndexSide which) const;
    // False where `text` holds a byte that no token of the side holds: then
    // it is no token of the side and stands inside none. Said without
    // reading a side not yet read.
    [[nodiscard]] bool may_hold(IndexSide which, std::string_view text) const {
        return readings_[static_cast<std::size_t>(which)].bytes.hold_all_of(text);
    }
    [[nodiscard]] const std::vector<IndexedSura>& suras() const { return suras_; }
    [[nodiscard]] std::int64_t sura_of(std::uint32_t verse) const {
        return (*records())[verse].sura_index;
    }

private:
    // An index to be read from a block that `kept` keeps alive.
    struct FromBlock {};
    SuggestionIndex(FromBlock, SharedRecords records, std::shared_ptr<const void> kept);
    friend class IndexBlockReader;

    // How a side is read when first asked for: nothing to do for one read
    // with the block.
    struct SideReading {
        std::function<void()> read;
        TokenBytes bytes = TokenBytes::every_byte();
        std::once_flag once;
        std::exception_ptr failed;
        std::shared_ptr<const void> kept; // the side's bytes, once read
    };

    mutable SharedRecords records_;
    // Records made on first use: how, once.
    std::function<SharedRecords()> make_records_;
    mutable std::once_flag records_made_;
    mutable std::exception_ptr records_failed_;
    std::shared_ptr<const void> kept_;
    SideIndex arabic_;
    SideIndex indonesian_;
    std::vector<IndexedSura> suras_;
    mutable std::array<SideReading, 2> readings_;
};

} // namespace tavrilo
