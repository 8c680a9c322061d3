#include "suggest/index/index_block.h"

#include "base/token_scan.h"
#include "suggest/spelling/edit_distance.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavrilo {

namespace {

// Changed with every change of the layout below, so that a block of another
// layout is refused rather than misread.
constexpr std::uint32_t LAYOUT = 1;

// The block: LAYOUT, the number of verses, the Arabic side, the translation's
// side, then the suras. Each side, in this order:
//   tokens:    text, starts (one per token and the end)
//   surfaces:  text, starts, one byte per surface (1: offered)
//   words:     normal forms as text, starts; per word its tokens (starts,
//              ids) and its spellings' surfaces (starts, ids)
//   verses:    per verse the spelling of each word (starts, then ids into
//              every word's spellings one after another)
//   keys:      words_by_key, words_by_consonants (code points, starts, list
//              starts, list items)
// A word of a verse is one of its word's spellings: the word and a surface.
// A verse's tokens follow from its words, and each spelling's count, each
// word's occurrences and the places of each word and token from the verses.
// A sura: its index, name, and its keys and bare keys as code points.

void write_keys(ByteWriter& writer, const KeyLists& keys) {
    writer.code_points(keys.key_text());
    writer.u32_array(keys.key_starts());
    writer.u32_array(keys.word_list_starts());
    writer.u32_array(keys.word_list_items());
}

// The tokens of each word, from its normal form.
FlatLists<TokenId> word_tokens(const SideIndex& side) {
    FlatLists<TokenId> tokens;
    tokens.starts.reserve(side.words.size() + 1);
    for (WordId word = 0; word < side.words.size(); ++word) {
        for_each_token(side.normal_form(word), [&](std::string_view token) {
            tokens.items.push_back(side.find_token(token));
        });
        tokens.starts.push_back(static_cast<std::uint32_t>(tokens.items.size()));
    }
    return tokens;
}

// Each word of each verse as its place among all the words' spellings.
std::vector<std::uint32_t> verse_spellings(const SideIndex& side) {
    std::vector<std::uint32_t> spellings;
    spellings.reserve(side.verse_words.items.size());
    for (const VerseWord& word : side.verse_words.items) {
        const std::span<const WordSpelling> of_word = side.word_spellings[word.word];
        const auto found =
            std::find_if(of_word.begin(), of_word.end(),
                         [&word](const WordSpelling& s) { return s.surface == word.surface; });
        if (found == of_word.end()) {
            throw std::logic_error("a word of a verse in none of its word's spellings");
        }
        spellings.push_back(side.word_spellings.starts[word.word] +
                            static_cast<std::uint32_t>(found - of_word.begin()));
    }
    return spellings;
}

void write_side(ByteWriter& writer, const SideIndex& side) {
    writer.text(side.token_text);
    writer.u32_array(side.token_starts);

    writer.text(side.surface_text);
    writer.u32_array(side.surface_starts);
    std::string offered(side.surface_offered.size(), '\0');
    for (std::size_t i = 0; i < offered.size(); ++i) {
        offered[i] = side.surface_offered[i] ? '\1' : '\0';
    }
    writer.text(offered);

    // The builder puts the normal forms one after another in the order of
    // the words: their starts say it all.
    std::vector<std::uint32_t> word_starts;
    word_starts.reserve(side.words.size() + 1);
    for (const IndexedWord& word : side.words) {
        word_starts.push_back(word.normal_start);
    }
    word_starts.push_back(static_cast<std::uint32_t>(side.normal_text.size()));
    writer.text(side.normal_text);
    writer.u32_array(word_starts);
    const FlatLists<TokenId> tokens = word_tokens(side);
    writer.u32_array(tokens.starts);
    writer.u32_array(tokens.items);
    writer.u32_array(side.word_spellings.starts);
    std::vector<std::uint32_t> surfaces;
    surfaces.reserve(side.word_spellings.items.size());
    for (const WordSpelling& spelling : side.word_spellings.items) {
        surfaces.push_back(spelling.surface);
    }
    writer.u32_array(surfaces);

    writer.u32_array(side.verse_words.starts);
    writer.u32_array(verse_spellings(side));

    write_keys(writer, side.words_by_key);
    write_keys(writer, side.words_by_consonants);
}

void write_suras(ByteWriter& writer, const std::vector<IndexedSura>& suras) {
    writer.u64(suras.size());
    for (const IndexedSura& sura : suras) {
        writer.i64(sura.sura_index);
        writer.text(sura.name);
        for (const auto* keys : {&sura.keys, &sura.keys_bare}) {
            writer.u64(keys->size());
            for (const std::u32string& key : *keys) {
                writer.code_points(key);
            }
        }
    }
}

void check(bool holds, const char* what) {
    if (!holds) {
        throw DamagedBlock(what);
    }
}

// Starts of lists over `items` items (or of texts over as many bytes): 0
// first, none falling, `items` last, and few enough for 32-bit ids.
void check_starts(const std::vector<std::uint32_t>& starts, std::size_t items) {
    check(!starts.empty() && starts.size() - 1 < TextIdTable::NONE && starts.front() == 0 &&
              starts.back() == items && std::is_sorted(starts.begin(), starts.end()),
          "list starts that do not fit their items");
}

std::vector<std::uint32_t> read_starts(ByteReader& reader, std::size_t items) {
    std::vector<std::uint32_t> starts = reader.u32_array();
    check_starts(starts, items);
    return starts;
}

// Starts of `lists` lists, then their items, each below `limit`: the items
// viewed in the block, for a walk that makes something else of them.
struct IdLists {
    std::vector<std::uint32_t> starts;
    U32View items;
};

IdLists read_id_lists(ByteReader& reader, std::size_t lists, std::size_t limit) {
    IdLists read;
    read.starts = reader.u32_array();
    read.items = reader.u32_view();
    check_starts(read.starts, read.items.size());
    check(read.starts.size() == lists + 1, "lists for other verses or words");
    for (std::size_t i = 0; i < read.items.size(); ++i) {
        check(read.items[i] < limit, "an id out of range");
    }
    return read;
}

// The ids of `count` texts, made afresh: one table walk a text. A text
// listed twice would leave an id that no look-up finds.
template <class TextOf> TextIdTable table_of(std::size_t count, TextOf text_of) {
    TextIdTable table(count);
    for (std::uint32_t id = 0; id < count; ++id) {
        const std::string_view text = text_of(id);
        bool added = false;
        table.find_or_add(text, TextIdTable::hash_of(text), id, added, text_of);
        check(added, "a text listed twice");
    }
    return table;
}

// Where each of `ids` ids stands in lists by verse: (verse, position), in
// file order, as the builder lays them out.
template <class Item, class IdOf>
FlatLists<VersePlace> places_of(const FlatLists<Item>& by_verse, std::size_t ids, IdOf id_of) {
    FlatLists<VersePlace> places;
    places.starts.assign(ids + 1, 0);
    for (const Item& item : by_verse.items) {
        ++places.starts[id_of(item) + 1];
    }
    for (std::size_t i = 1; i < places.starts.size(); ++i) {
        places.starts[i] += places.starts[i - 1];
    }
    places.items.resize(by_verse.items.size());
    std::vector<std::uint32_t> next(places.starts.begin(), places.starts.end() - 1);
    for (std::uint32_t verse = 0; verse < by_verse.size(); ++verse) {
        const std::span<const Item> list = by_verse[verse];
        for (std::uint32_t position = 0; position < list.size(); ++position) {
            places.items[next[id_of(list[position])]++] = {verse, position};
        }
    }
    return places;
}

// Keys of `words` words; `empty_key` tells whether one may be empty (the
// consonants of a word of vowels only are).
KeyLists read_keys(ByteReader& reader, std::size_t words, bool empty_key) {
    std::u32string text = reader.code_points();
    std::vector<std::uint32_t> key_starts = read_starts(reader, text.size());
    std::vector<std::uint32_t> list_starts = reader.u32_array();
    std::vector<std::uint32_t> list_items = reader.u32_array();
    check_starts(list_starts, list_items.size());
    check(list_starts.size() == key_starts.size(), "word lists for other keys");
    check(std::all_of(list_items.begin(), list_items.end(),
                      [words](std::uint32_t word) { return word < words; }),
          "a word id out of range");
    check(empty_key || std::adjacent_find(key_starts.begin(), key_starts.end()) == key_starts.end(),
          "an empty key");
    std::optional<KeyLists> keys = KeyLists::laid_out(
        std::move(text), std::move(key_starts), std::move(list_starts), std::move(list_items));
    check(keys.has_value(), "a key listed twice");
    return std::move(*keys);
}

void read_tokens(ByteReader& reader, SideIndex& side) {
    side.token_text = reader.text();
    side.token_starts = read_starts(reader, side.token_text.size());
    side.token_count = static_cast<std::uint32_t>(side.token_starts.size() - 1);
    side.token_ids = table_of(side.token_count, [&side](TokenId id) { return side.token(id); });
}

void read_surfaces(ByteReader& reader, SideIndex& side) {
    side.surface_text = reader.text();
    side.surface_starts = read_starts(reader, side.surface_text.size());
    const std::string_view offered = reader.text();
    check(offered.size() == side.surface_count(), "a mark for other surfaces");
    side.surface_offered.resize(offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        check(offered[i] == '\0' || offered[i] == '\1', "a mark neither on nor off");
        side.surface_offered[i] = offered[i] == '\1';
    }
}

// The words with their tokens; the spellings without their counts yet.
FlatLists<TokenId> read_words(ByteReader& reader, SideIndex& side) {
    side.normal_text = reader.text();
    const std::vector<std::uint32_t> word_starts = read_starts(reader, side.normal_text.size());
    side.words.resize(word_starts.size() - 1);
    for (std::size_t i = 0; i < side.words.size(); ++i) {
        side.words[i].normal_start = word_starts[i];
        side.words[i].normal_size = word_starts[i + 1] - word_starts[i];
    }
    side.word_ids =
        table_of(side.words.size(), [&side](WordId id) { return side.normal_form(id); });
    IdLists token_lists = read_id_lists(reader, side.words.size(), side.token_count);
    FlatLists<TokenId> tokens;
    tokens.starts = std::move(token_lists.starts);
    tokens.items.resize(token_lists.items.size());
    for (std::size_t i = 0; i < tokens.items.size(); ++i) {
        tokens.items[i] = token_lists.items[i];
    }

    IdLists surfaces = read_id_lists(reader, side.words.size(), side.surface_count());
    // A word has a spelling, which the suggestions offer by default.
    check(std::adjacent_find(surfaces.starts.begin(), surfaces.starts.end()) ==
              surfaces.starts.end(),
          "a word without a spelling");
    side.word_spellings.starts = std::move(surfaces.starts);
    side.word_spellings.items.resize(surfaces.items.size());
    for (std::size_t i = 0; i < surfaces.items.size(); ++i) {
        side.word_spellings.items[i] = {surfaces.items[i], 0};
    }
    return tokens;
}

// The words of each verse, and all that follows from them; at most
// `token_limit` tokens in all.
void read_verses(ByteReader& reader, SideIndex& side, std::size_t verses,
                 const FlatLists<TokenId>& word_tokens, std::size_t token_limit) {
    std::vector<WordSpelling>& spellings = side.word_spellings.items;
    IdLists by_verse = read_id_lists(reader, verses, spellings.size());
    std::vector<WordId> word_of(spellings.size());
    for (WordId word = 0; word < side.words.size(); ++word) {
        std::fill(word_of.begin() + side.word_spellings.starts[word],
                  word_of.begin() + side.word_spellings.starts[word + 1], word);
    }
    side.verse_words.starts = std::move(by_verse.starts);
    side.verse_words.items.resize(by_verse.items.size());
    side.verse_tokens.starts.assign(verses + 1, 0);
    std::size_t all_tokens = 0;
    for (std::size_t i = 0; i < by_verse.items.size(); ++i) {
        const std::uint32_t spelling = by_verse.items[i];
        side.verse_words.items[i] = {word_of[spelling], spellings[spelling].surface};
        ++spellings[spelling].count;
        all_tokens += word_tokens[word_of[spelling]].size();
    }
    // A few words can stand for many tokens: a block that claims more than
    // the verses can hold is refused before they take any memory.
    check(all_tokens <= token_limit && all_tokens < TextIdTable::NONE,
          "more tokens than the verses hold");
    side.verse_tokens.items.resize(all_tokens);
    TokenId* next = side.verse_tokens.items.data();
    for (std::size_t verse = 0; verse < verses; ++verse) {
        for (const VerseWord& word : side.verse_words[verse]) {
            // Most words are one token: a loop, not a call to copy them.
            for (const TokenId token : word_tokens[word.word]) {
                *next++ = token;
            }
        }
        side.verse_tokens.starts[verse + 1] =
            static_cast<std::uint32_t>(next - side.verse_tokens.items.data());
    }
    // The places of the tokens and of the words are the dearest part of the
    // read, and independent: the tokens' on a thread of their own.
    const auto tokens = [&side] {
        return places_of(side.verse_tokens, side.token_count, [](TokenId token) { return token; });
    };
    std::future<FlatLists<VersePlace>> token_places;
    try {
        token_places = std::async(std::launch::async, tokens);
    } catch (const std::system_error&) {
    }
    side.word_places = places_of(side.verse_words, side.words.size(),
                                 [](const VerseWord& word) { return word.word; });
    side.token_places = token_places.valid() ? token_places.get() : tokens();
    for (std::size_t i = 0; i < side.words.size(); ++i) {
        side.words[i].occurrences = static_cast<std::uint32_t>(side.word_places[i].size());
    }
}

void read_all_keys(ByteReader& reader, SideIndex& side) {
    side.words_by_key = read_keys(reader, side.words.size(), false);
    side.words_by_consonants = read_keys(reader, side.words.size(), true);
    // The keys by length, in the order of their ids, as the builder lists them.
    for (std::uint32_t id = 0; id < side.words_by_key.key_count(); ++id) {
        const std::u32string_view key = side.words_by_key.key(id);
        if (side.keys_by_length.size() <= key.size()) {
            side.keys_by_length.resize(key.size() + 1);
        }
        side.keys_by_length[key.size()].push_back({id, letter_classes(key)});
    }
}

SideIndex read_side(std::string_view block, std::size_t verses, std::size_t token_limit) {
    ByteReader reader(block);
    SideIndex side;
    read_tokens(reader, side);
    read_surfaces(reader, side);
    const FlatLists<TokenId> word_tokens = read_words(reader, side);
    read_verses(reader, side, verses, word_tokens, token_limit);
    read_all_keys(reader, side);
    reader.expect_end();
    return side;
}

// The most tokens that one text of every record can give: a token takes at
// least one byte, and a few characters (ﷺ) stand for a phrase, so well
// above one a byte.
std::size_t token_limit(const RecordList& records, const std::string AyaRecord::*text) {
    std::size_t bytes = 0;
    for (const AyaRecord& record : records) {
        bytes += (record.*text).size();
    }
    return 4 * bytes + records.size();
}

std::vector<IndexedSura> read_suras(ByteReader& reader) {
    std::vector<IndexedSura> suras;
    // Each sura takes at least the 8 bytes of its index.
    const std::uint64_t count = reader.u64();
    check(count <= reader.left() / 8, "more suras than the block holds");
    suras.resize(count);
    for (IndexedSura& sura : suras) {
        sura.sura_index = reader.i64();
        sura.name = reader.text();
        for (auto* keys : {&sura.keys, &sura.keys_bare}) {
            const std::uint64_t keys_count = reader.u64();
            check(keys_count <= reader.left() / 8, "more keys than the block holds");
            keys->resize(keys_count);
            for (std::u32string& key : *keys) {
                key = reader.code_points();
            }
        }
    }
    return suras;
}

} // namespace

void write_suggestion_index(const SuggestionIndex& index, ByteWriter& writer) {
    writer.u32(LAYOUT);
    writer.u64(index.records()->size());
    // The translation's side behind its length, so that a reader can hand
    // it to a second thread before reading the Arabic side.
    ByteWriter arabic;
    write_side(arabic, index.arabic());
    writer.text(arabic.block());
    ByteWriter translation;
    write_side(translation, index.indonesian());
    writer.text(translation.block());
    write_suras(writer, index.suras());
}

std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                             ByteReader& reader) {
    if (!records) {
        records = std::make_shared<const RecordList>();
    }
    check(reader.u32() == LAYOUT, "an index of another layout");
    const std::size_t verses = records->size();
    check(reader.u64() == verses, "an index of other verses");
    const std::string_view arabic_block = reader.text();
    const std::string_view translation_block = reader.text();
    std::vector<IndexedSura> suras = read_suras(reader);
    const std::size_t arabic_limit = token_limit(*records, &AyaRecord::arabic);
    const std::size_t translation_limit = token_limit(*records, &AyaRecord::translation);
    // The two sides on two threads, as they are built; one after the other
    // where no thread can be had.
    std::future<SideIndex> translation;
    try {
        translation =
            std::async(std::launch::async, read_side, translation_block, verses, translation_limit);
    } catch (const std::system_error&) {
    }
    SideIndex arabic = read_side(arabic_block, verses, arabic_limit);
    SideIndex indonesian = translation.valid()
                               ? translation.get()
                               : read_side(translation_block, verses, translation_limit);
    return std::shared_ptr<const SuggestionIndex>(new SuggestionIndex(
        std::move(records), std::move(arabic), std::move(indonesian), std::move(suras)));
}

} // namespace tavrilo
