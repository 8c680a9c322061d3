#pragma once

#include "suggest/index/key_lists.h"
#include "suggest/index/text_id_table.h"
#include "verse_data/aya_record.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

using TokenId = std::uint32_t;
using WordId = std::uint32_t;

// A place in the loaded verses: the verse's position in the records and a
// position inside it (of a token, or of a word).
struct VersePlace {
    std::uint32_t verse;
    std::uint32_t position;
};

// A word of a verse: a run of text between whitespace, as the reader sees
// it. Its normal form may hold several tokens: Fir'aun gives "fir aun".
struct WordSpelling {
    std::uint32_t surface; // SideIndex::surface(id)
    std::uint32_t count;
};

struct IndexedWord {
    // Its normal form, in SideIndex::normal_text: tokens joined by one
    // space, marks ignored.
    std::uint32_t normal_start = 0;
    std::uint32_t normal_size = 0;
    std::uint32_t occurrences = 0;
};

struct VerseWord {
    WordId word;
    std::uint32_t surface;
};

// Lists of lists kept in one array: list i is items[starts[i]] up to
// items[starts[i + 1]]. Few allocations, and a walk stays in one place.
template <class Item> struct FlatLists {
    std::vector<std::uint32_t> starts{0};
    std::vector<Item> items;

    [[nodiscard]] std::span<const Item> operator[](std::size_t i) const {
        return {items.data() + starts[i], items.data() + starts[i + 1]};
    }
    [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
};

// One side of the loaded verses (the Arabic texts or the translations), in
// the search's normal form with marks ignored: tokens with their places for
// counting, and the distinct words with their spellings and keys for finding
// what a reader meant.
struct SideIndex {
    TextIdTable token_ids;                      // by the token's text
    std::string token_text;                     // the distinct tokens, one after another
    std::vector<std::uint32_t> token_starts{0}; // token i: token_text[starts[i], starts[i + 1])
    std::uint32_t token_count = 0;              // the number of distinct tokens
    FlatLists<VersePlace> token_places;         // per token, in file order
    FlatLists<TokenId> verse_tokens;            // per verse: its normal form

    TextIdTable word_ids; // by normal form
    std::vector<IndexedWord> words;
    FlatLists<WordSpelling>
        word_spellings;                // per word: every distinct surface, in order of first use
    std::string normal_text;           // the words' normal forms, one after another
    FlatLists<VersePlace> word_places; // per word: (verse, word position), in file order
    FlatLists<VerseWord> verse_words;  // per verse, in order
    std::string surface_text;          // the distinct surfaces, one after another
    std::vector<std::uint32_t> surface_starts{0}; // as token_starts
    // False for a surface that is no word to offer: "(doa)nya" holds a
    // bracket, which the search reads as a space.
    std::vector<bool> surface_offered;

    // Words by their loose key, and the keys by length for the typo search.
    struct ListedKey {
        std::uint32_t key;     // its id in words_by_key
        std::uint64_t letters; // letter_classes of the key
    };
    KeyLists words_by_key;
    std::vector<std::vector<ListedKey>> keys_by_length;
    // Latin words by their consonants; empty for the Arabic side.
    KeyLists words_by_consonants;

    [[nodiscard]] std::string_view token(TokenId id) const {
        return std::string_view(token_text)
            .substr(token_starts[id], token_starts[id + 1] - token_starts[id]);
    }
    [[nodiscard]] std::string_view normal_form(WordId id) const {
        return std::string_view(normal_text).substr(words[id].normal_start, words[id].normal_size);
    }
    [[nodiscard]] std::string_view surface(std::uint32_t id) const {
        return std::string_view(surface_text)
            .substr(surface_starts[id], surface_starts[id + 1] - surface_starts[id]);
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

// Everything the suggestions read, built once from one load's records. It
// keeps the records alive; the search itself never uses it.
class SuggestionIndex final {
public:
    explicit SuggestionIndex(SharedRecords records);

    [[nodiscard]] const SharedRecords& records() const { return records_; }
    [[nodiscard]] const SideIndex& arabic() const { return arabic_; }
    [[nodiscard]] const SideIndex& indonesian() const { return indonesian_; }
    [[nodiscard]] const std::vector<IndexedSura>& suras() const { return suras_; }
    [[nodiscard]] std::int64_t sura_of(std::uint32_t verse) const {
        return (*records_)[verse].sura_index;
    }

private:
    // The sides read back from a block (index_block.h), for the records they
    // were built from.
    SuggestionIndex(SharedRecords records, SideIndex arabic, SideIndex indonesian,
                    std::vector<IndexedSura> suras);
    friend std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                                        ByteReader& reader);

    SharedRecords records_;
    SideIndex arabic_;
    SideIndex indonesian_;
    std::vector<IndexedSura> suras_;
};

} // namespace tavrilo
