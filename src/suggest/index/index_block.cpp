#include "suggest/index/index_block.h"

#include "suggest/spelling/edit_distance.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

namespace {

// Changed with every change of the layout below, so that a block of another
// layout is refused rather than misread.
constexpr std::uint32_t LAYOUT = 1;

// Each side, in this order:
//   tokens:    text, starts (one per token and the end)
//   surfaces:  text, starts, one byte per surface (1: offered)
//   words:     normal forms as text, starts
//   lists:     word_spellings, verse_tokens, verse_words (starts, then records)
//   keys:      words_by_key, words_by_consonants (code points, starts, list
//              starts, list items)

template <class Item> void write_lists(ByteWriter& writer, const FlatLists<Item>& lists) {
    writer.u32_array(lists.starts);
    writer.u32_records(lists.items);
}

void write_keys(ByteWriter& writer, const KeyLists& keys) {
    writer.code_points(keys.key_text());
    writer.u32_array(keys.key_starts());
    writer.u32_array(keys.word_list_starts());
    writer.u32_array(keys.word_list_items());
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

    write_lists(writer, side.word_spellings);
    write_lists(writer, side.verse_tokens);
    write_lists(writer, side.verse_words);
    write_keys(writer, side.words_by_key);
    write_keys(writer, side.words_by_consonants);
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

// `lists` lists whose every item `fits`.
template <class Item, class Fits>
FlatLists<Item> read_lists(ByteReader& reader, std::size_t lists, Fits fits) {
    FlatLists<Item> read;
    read.starts = reader.u32_array();
    read.items = reader.u32_records<Item>();
    check_starts(read.starts, read.items.size());
    check(read.size() == lists, "lists for other verses or words");
    check(std::all_of(read.items.begin(), read.items.end(), fits), "an id out of range");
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

SideIndex read_side(ByteReader& reader, std::size_t verses) {
    SideIndex side;
    side.token_text = reader.text();
    side.token_starts = read_starts(reader, side.token_text.size());
    side.token_count = static_cast<std::uint32_t>(side.token_starts.size() - 1);
    side.token_ids = table_of(side.token_count, [&side](TokenId id) { return side.token(id); });

    side.surface_text = reader.text();
    side.surface_starts = read_starts(reader, side.surface_text.size());
    const std::size_t surfaces = side.surface_count();
    const std::string_view offered = reader.text();
    check(offered.size() == surfaces, "a mark for other surfaces");
    side.surface_offered.resize(surfaces);
    for (std::size_t i = 0; i < surfaces; ++i) {
        check(offered[i] == '\0' || offered[i] == '\1', "a mark neither on nor off");
        side.surface_offered[i] = offered[i] == '\1';
    }

    side.normal_text = reader.text();
    const std::vector<std::uint32_t> word_starts = read_starts(reader, side.normal_text.size());
    side.words.resize(word_starts.size() - 1);
    for (std::size_t i = 0; i < side.words.size(); ++i) {
        side.words[i].normal_start = word_starts[i];
        side.words[i].normal_size = word_starts[i + 1] - word_starts[i];
    }
    const std::size_t words = side.words.size();
    side.word_ids = table_of(words, [&side](WordId id) { return side.normal_form(id); });

    side.word_spellings = read_lists<WordSpelling>(
        reader, words, [surfaces](const WordSpelling& s) { return s.surface < surfaces; });
    // A word has a spelling, which the suggestions offer by default.
    check(std::adjacent_find(side.word_spellings.starts.begin(),
                             side.word_spellings.starts.end()) == side.word_spellings.starts.end(),
          "a word without a spelling");
    side.verse_tokens = read_lists<TokenId>(
        reader, verses, [&side](TokenId token) { return token < side.token_count; });
    side.verse_words = read_lists<VerseWord>(reader, verses, [&](const VerseWord& word) {
        return word.word < words && word.surface < surfaces;
    });
    side.token_places =
        places_of(side.verse_tokens, side.token_count, [](TokenId token) { return token; });
    side.word_places =
        places_of(side.verse_words, words, [](const VerseWord& word) { return word.word; });
    for (std::size_t i = 0; i < words; ++i) {
        side.words[i].occurrences = static_cast<std::uint32_t>(side.word_places[i].size());
    }

    side.words_by_key = read_keys(reader, words, false);
    side.words_by_consonants = read_keys(reader, words, true);
    // The keys by length, in the order of their ids, as the builder lists them.
    for (std::uint32_t id = 0; id < side.words_by_key.key_count(); ++id) {
        const std::u32string_view key = side.words_by_key.key(id);
        if (side.keys_by_length.size() <= key.size()) {
            side.keys_by_length.resize(key.size() + 1);
        }
        side.keys_by_length[key.size()].push_back({id, letter_classes(key)});
    }
    return side;
}

} // namespace

void write_suggestion_index(const SuggestionIndex& index, ByteWriter& writer) {
    writer.u32(LAYOUT);
    writer.u64(index.records()->size());
    write_side(writer, index.arabic());
    write_side(writer, index.indonesian());
}

std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                             ByteReader& reader) {
    if (!records) {
        records = std::make_shared<const RecordList>();
    }
    check(reader.u32() == LAYOUT, "an index of another layout");
    check(reader.u64() == records->size(), "an index of other verses");
    SideIndex arabic = read_side(reader, records->size());
    SideIndex indonesian = read_side(reader, records->size());
    return std::shared_ptr<const SuggestionIndex>(
        new SuggestionIndex(std::move(records), std::move(arabic), std::move(indonesian)));
}

} // namespace tavrilo
