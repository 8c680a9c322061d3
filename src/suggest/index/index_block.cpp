#include "suggest/index/index_block.h"

#include "suggest/index/index_layout.h"
#include "suggest/index/parallel_tasks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        throw DamagedBlock(what);
    }
}

// Starts of lists over `items` items (or of texts over as many bytes): 0
// first, none falling, `items` last, and few enough for 32-bit ids.
template <class Starts> void check_starts(const Starts& starts, std::size_t items) {
    bool holds = starts.size() > 0 && starts.size() - 1 < TextIdTable::NONE && starts[0] == 0 &&
                 starts[starts.size() - 1] == items;
    for (std::size_t i = 1; holds && i < starts.size(); ++i) {
        holds = starts[i - 1] <= starts[i];
    }
    check(holds, "list starts that do not fit their items");
}

// An array of 32-bit numbers of `block`, where `reader` reads it, viewed
// where it lies.
BlockU32s read_u32s(ByteReader& reader, std::string_view block) {
    const std::size_t size = reader.u32_view().size() * sizeof(std::uint32_t);
    const std::size_t end = block.size() - reader.left();
    return BlockU32s(block.substr(end - size, size));
}

BlockU32s read_starts(ByteReader& reader, std::string_view block, std::size_t items) {
    const BlockU32s starts = read_u32s(reader, block);
    check_starts(starts, items);
    return starts;
}

// Starts of `lists` lists, then their items, each below `limit`.
IdListsView read_id_lists(ByteReader& reader, std::string_view block, std::size_t lists,
                          std::size_t limit) {
    IdListsView read;
    read.starts = read_u32s(reader, block);
    read.items = read_u32s(reader, block);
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

// Keys of `words` words; `empty_key` tells whether one may be empty (the
// consonants of a word of vowels only are).
KeyLists read_keys(ByteReader& reader, std::size_t words, bool empty_key) {
    std::u32string text = reader.code_points();
    const std::vector<std::uint32_t> starts = reader.u32_array();
    check_starts(starts, text.size());
    std::vector<std::uint32_t> list_starts = reader.u32_array();
    std::vector<std::uint32_t> list_items = reader.u32_array();
    check_starts(list_starts, list_items.size());
    check(list_starts.size() == starts.size(), "word lists for other keys");
    check(std::all_of(list_items.begin(), list_items.end(),
                      [words](std::uint32_t word) { return word < words; }),
          "a word id out of range");
    check(empty_key || std::adjacent_find(starts.begin(), starts.end()) == starts.end(),
          "an empty key");
    std::optional<KeyLists> keys = KeyLists::laid_out(
        std::move(text), std::move(starts), std::move(list_starts), std::move(list_items));
    check(keys.has_value(), "a key listed twice");
    return std::move(*keys);
}

void read_tokens(ByteReader& reader, SideIndex& side) {
    side.token_text = reader.text();
    side.token_starts = read_starts(reader, side.block, side.token_text.size());
    side.token_count = static_cast<std::uint32_t>(side.token_starts.size() - 1);
    side.token_ids = table_of(side.token_count, [&side](TokenId id) { return side.token(id); });
}

void read_surfaces(ByteReader& reader, SideIndex& side) {
    side.surface_text = reader.text();
    side.surface_starts = read_starts(reader, side.block, side.surface_text.size());
    const std::string_view offered = reader.text();
    check(offered.size() == side.surface_count(), "a mark for other surfaces");
    check(
        std::all_of(offered.begin(), offered.end(), [](char c) { return c == '\0' || c == '\1'; }),
        "a mark neither on nor off");
    side.surface_offered = ByteFlags(offered);
}

// The words with their tokens and their spellings, not yet counted.
void read_words(ByteReader& reader, SideIndex& side) {
    side.normal_text = reader.text();
    side.word_starts = read_starts(reader, side.block, side.normal_text.size());
    const std::size_t words = side.word_starts.size() - 1;
    // Where every word is one token, as every Arabic word is, the words
    // are the tokens, in the same order: their table serves both.
    side.words_are_tokens = side.normal_text == side.token_text &&
                            side.word_starts.bytes() == side.token_starts.bytes();
    if (!side.words_are_tokens) {
        side.word_ids = table_of(words, [&side](WordId id) { return side.normal_form(id); });
    }
    side.word_tokens = read_id_lists(reader, side.block, words, side.token_count);
    const IdListsView surfaces = read_id_lists(reader, side.block, words, side.surface_count());
    // A word has a spelling, which the suggestions offer by default.
    bool spelled = true;
    for (std::size_t word = 0; spelled && word < words; ++word) {
        spelled = surfaces.size_of(word) > 0;
    }
    check(spelled, "a word without a spelling");
    side.word_spellings.starts = surfaces.starts;
    side.word_spellings.surfaces = surfaces.items;
}

// The words of each verse, and the counts and the verses' token lists that
// follow from them; at most `token_limit` tokens in all.
void read_verses(ByteReader& reader, SideIndex& side, std::size_t verses, std::size_t token_limit) {
    SpellingLists& spellings = side.word_spellings;
    const std::size_t spelling_count = spellings.surfaces.size();
    const std::size_t words = side.word_starts.size() - 1;
    const IdListsView by_verse = read_id_lists(reader, side.block, verses, spelling_count);
    side.word_of.resize(spelling_count);
    for (WordId word = 0; word < words; ++word) {
        std::fill(side.word_of.begin() + spellings.starts[word],
                  side.word_of.begin() + spellings.starts[word + 1], word);
    }
    spellings.counts.assign(spelling_count, 0);
    side.verse_tokens.starts.assign(verses + 1, 0);
    std::size_t all_tokens = 0;
    for (std::size_t verse = 0; verse < verses; ++verse) {
        for (std::uint32_t i = by_verse.starts[verse]; i < by_verse.starts[verse + 1]; ++i) {
            const std::uint32_t spelling = by_verse.items[i];
            ++spellings.counts[spelling];
            all_tokens += side.word_tokens.size_of(side.word_of[spelling]);
        }
        side.verse_tokens.starts[verse + 1] = static_cast<std::uint32_t>(all_tokens);
    }
    // A few words can stand for many tokens: a block that claims more than
    // the verses can hold is refused before anything walks them.
    check(all_tokens <= token_limit && all_tokens < TextIdTable::NONE,
          "more tokens than the verses hold");
    side.words.resize(words);
    for (WordId word = 0; word < words; ++word) {
        for (std::uint32_t i = spellings.starts[word]; i < spellings.starts[word + 1]; ++i) {
            side.words[word].occurrences += spellings.counts[i];
        }
    }
    spellings.items =
        SpellingRange({spellings.surfaces, spellings.counts.data()}, 0, spelling_count);
    side.verse_words.starts = by_verse.starts;
    side.verse_words.at = {by_verse.items, spellings.surfaces, side.word_of.data()};
    side.verse_tokens.lists = {&side.word_tokens, side.verse_words.at};
    side.verse_tokens.word_starts = by_verse.starts;
    side.verse_tokens.items =
        TokenRun(side.verse_tokens.lists, 0, by_verse.items.size(), all_tokens);
    // A token stands in no more verses than there are, nor in more verses
    // than it stands.
    const BlockU32s pairs = read_u32s(reader, side.block);
    check(pairs.size() == 2 * std::size_t{side.token_count}, "counts of other tokens");
    const TokenCounts counts(pairs);
    for (std::size_t token = 0; token < counts.size(); ++token) {
        const TokenCount count = counts[token];
        check(count.verses <= verses && count.verses <= count.occurrences &&
                  count.occurrences <= all_tokens,
              "a token counted out of range");
    }
    side.token_counts = counts;
}

// Where the keys of a side's block start, and how many words it lists:
// the fields before the keys walked, not yet checked, so that the keys can
// be read on a thread of their own.
struct KeysAt {
    std::size_t offset = 0;
    std::size_t words = 0;
};

KeysAt keys_at(std::string_view block) {
    ByteReader walk(block);
    (void)walk.text();     // tokens
    (void)walk.u32_view(); // their starts
    (void)walk.text();     // surfaces
    (void)walk.u32_view(); // their starts
    (void)walk.text();     // offered
    (void)walk.text();     // normal forms
    const std::size_t word_starts = walk.u32_view().size();
    for (int lists = 0; lists < 7; ++lists) {
        (void)walk.u32_view(); // word tokens, word surfaces, verse spellings, token counts
    }
    return {block.size() - walk.left(), word_starts > 0 ? word_starts - 1 : 0};
}

// Everything of a side up to its keys.
void read_side_words(std::string_view block, SideIndex& side, std::size_t verses,
                     std::size_t token_limit) {
    ByteReader reader(block);
    side.block = block;
    read_tokens(reader, side);
    read_surfaces(reader, side);
    read_words(reader, side);
    read_verses(reader, side, verses, token_limit);
}

// The keys of a side, which end its block.
void read_side_keys(std::string_view block, SideIndex& side, const KeysAt& at) {
    ByteReader reader(block.substr(at.offset));
    side.words_by_key = read_keys(reader, at.words, false);
    side.words_by_consonants = read_keys(reader, at.words, true);
    reader.expect_end();
}

// A whole side: its words and its keys. One thread: a second one costs
// about as much as it saves for one side.
void read_side(std::string_view block, SideIndex& side, std::size_t verses,
               std::size_t token_limit) {
    const KeysAt keys = keys_at(block);
    read_side_words(block, side, verses, token_limit);
    read_side_keys(block, side, keys);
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

// The parts of an index block before its sides are read.
struct BlockParts {
    std::string_view arabic;
    std::string_view translation;
    std::vector<IndexedSura> suras;
};

BlockParts read_parts(ByteReader& reader, std::size_t verses) {
    check(reader.u32() == INDEX_LAYOUT, "an index of another layout");
    check(reader.u64() == verses, "an index of other verses");
    BlockParts parts;
    parts.arabic = reader.text();
    parts.translation = reader.text();
    parts.suras = read_suras(reader);
    return parts;
}

} // namespace

// Reads the sides of an index block into an index, each where it lies.
class IndexBlockReader {
public:
    static void read_sides(SuggestionIndex& index, const BlockParts& parts,
                           const TokenLimits& limits) {
        const std::size_t verses = index.records_->size();
        const std::size_t arabic_limit = limits.arabic;
        const std::size_t translation_limit = limits.translation;
        const KeysAt arabic_keys = keys_at(parts.arabic);
        const KeysAt translation_keys = keys_at(parts.translation);
        // The words and the keys of each side are independent: four tasks,
        // one after the other where no thread can be had.
        const std::function<void()> tasks[] = {
            [&] { read_side_words(parts.arabic, index.arabic_, verses, arabic_limit); },
            [&] { read_side_keys(parts.arabic, index.arabic_, arabic_keys); },
            [&] {
                read_side_words(parts.translation, index.indonesian_, verses, translation_limit);
            },
            [&] { read_side_keys(parts.translation, index.indonesian_, translation_keys); },
        };
        run_all(tasks);
    }

    static std::shared_ptr<const SuggestionIndex> read(SharedRecords records,
                                                       std::shared_ptr<const void> kept,
                                                       BlockParts parts,
                                                       const TokenLimits& limits) {
        std::shared_ptr<SuggestionIndex> index(
            new SuggestionIndex(SuggestionIndex::FromBlock{}, std::move(records), std::move(kept)));
        read_sides(*index, parts, limits);
        index->suras_ = std::move(parts.suras);
        return index;
    }

    static std::shared_ptr<const SuggestionIndex> read_in_parts(LaterRecords records,
                                                                std::vector<IndexedSura> suras,
                                                                LaterSide arabic,
                                                                LaterSide translation) {
        std::shared_ptr<SuggestionIndex> index(
            new SuggestionIndex(SuggestionIndex::FromBlock{}, nullptr, nullptr));
        const std::size_t verses = records.verses;
        index->make_records_ = [verses, make = std::move(records.make)] {
            SharedRecords made = make();
            check(made && made->size() == verses, "an index of other verses");
            return made;
        };
        index->suras_ = std::move(suras);
        const auto read_later = [verses](SuggestionIndex::SideReading& reading, SideIndex& into,
                                         LaterSide later) {
            reading.bytes = later.bytes;
            reading.read = [&reading, &into, verses, later = std::move(later)] {
                SideBytes bytes = later.read();
                read_side(bytes.block, into, verses, later.token_limit);
                check(TokenBytes::of(into.token_text) == later.bytes,
                      "tokens of other bytes than listed");
                reading.kept = std::move(bytes.kept);
            };
        };
        read_later(index->readings_[0], index->arabic_, std::move(arabic));
        read_later(index->readings_[1], index->indonesian_, std::move(translation));
        return index;
    }

    static void read_built(SuggestionIndex& index, std::shared_ptr<const std::string> block) {
        ByteReader reader(*block);
        BlockParts parts = read_parts(reader, index.records_->size());
        reader.expect_end();
        index.kept_ = std::move(block);
        read_sides(index, parts, token_limits_of(*index.records_));
        index.suras_ = std::move(parts.suras);
    }
};

std::shared_ptr<const SuggestionIndex>
read_suggestion_index_in_parts(LaterRecords records, std::vector<IndexedSura> suras,
                               LaterSide arabic, LaterSide translation) {
    return IndexBlockReader::read_in_parts(std::move(records), std::move(suras), std::move(arabic),
                                           std::move(translation));
}

SidePlaces side_places(std::uint64_t arabic_length, std::uint64_t translation_length) {
    // The layout and the verses, then each side behind its length.
    constexpr std::uint64_t HEAD = sizeof(std::uint32_t) + sizeof(std::uint64_t);
    constexpr std::uint64_t LENGTH = sizeof(std::uint64_t);
    const std::uint64_t arabic = HEAD + LENGTH;
    return {{{arabic, arabic_length}, {arabic + arabic_length + LENGTH, translation_length}}};
}

SidePlaces side_places_of(const SuggestionIndex& index) {
    return side_places(index.arabic().block.size(), index.indonesian().block.size());
}

BlockFrame read_block_frame(std::string_view frame, const SidePlaces& places) {
    const SidePlaces laid_out = side_places(places[0].length, places[1].length);
    check(places[0].offset == laid_out[0].offset && places[1].offset == laid_out[1].offset,
          "sides out of their places");
    ByteReader reader(frame);
    check(reader.u32() == INDEX_LAYOUT, "an index of another layout");
    BlockFrame read;
    read.verses = reader.u64();
    check(reader.u64() == places[0].length && reader.u64() == places[1].length,
          "sides of other lengths");
    read.suras = read_suras(reader);
    reader.expect_end();
    return read;
}

void read_built_index(SuggestionIndex& index, std::shared_ptr<const std::string> block) {
    IndexBlockReader::read_built(index, std::move(block));
}

std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                             ByteReader& reader) {
    if (!records) {
        records = std::make_shared<const RecordList>();
    }
    BlockParts parts = read_parts(reader, records->size());
    // The sides' bytes copied, for the index to view.
    auto kept = std::make_shared<std::string>();
    kept->reserve(parts.arabic.size() + parts.translation.size());
    kept->append(parts.arabic);
    kept->append(parts.translation);
    parts.arabic = std::string_view(*kept).substr(0, parts.arabic.size());
    parts.translation = std::string_view(*kept).substr(parts.arabic.size());
    const TokenLimits limits = token_limits_of(*records);
    return IndexBlockReader::read(std::move(records), std::move(kept), std::move(parts), limits);
}

std::shared_ptr<const SuggestionIndex> read_suggestion_index(SharedRecords records,
                                                             std::shared_ptr<const void> kept,
                                                             std::string_view block,
                                                             std::optional<TokenLimits> limits) {
    if (!records) {
        records = std::make_shared<const RecordList>();
    }
    ByteReader reader(block);
    BlockParts parts = read_parts(reader, records->size());
    reader.expect_end();
    const TokenLimits checked = limits ? *limits : token_limits_of(*records);
    return IndexBlockReader::read(std::move(records), std::move(kept), std::move(parts), checked);
}

std::size_t token_limit_of(std::size_t bytes, std::size_t verses) {
    return 4 * bytes + verses;
}

TokenLimits token_limits_of(const RecordList& records) {
    TokenLimits bytes;
    for (const AyaRecord& record : records) {
        bytes.arabic += record.arabic.size();
        bytes.translation += record.translation.size();
    }
    return {token_limit_of(bytes.arabic, records.size()),
            token_limit_of(bytes.translation, records.size())};
}

} // namespace tavrilo
