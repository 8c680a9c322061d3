// The suggestion index written to a byte block and read back: the same
// answers as the index it was written from, and DamagedBlock for any block
// that does not hold one, however cut or crafted.
#include "sample_verse.h"
#include "suggest/index/index_block.h"
#include "suggest/index/index_words.h"
#include "suggest/index/searched_count.h"
#include "suggest/suggestions.h"
#include "suggestion_cases.h"
#include "verse_data/quran_xml.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// Turns a suggestion index into bytes with block_of, reads it back with read_block, and compares
// or breaks the bytes in between. One test writes the index of the bundled verses and checks the
// stored parts by their bytes, the rebuilt parts by derived_parts, and the answers by suggest and
// count_as_searched. The other two work on small_records: one cuts the block at each length, the
// other overwrites chosen fields. For that, field_offsets walks the block to find where its fields
// start, and put_number changes bytes in place, so offsets taken from the intact block still hold
// in the changed copy.
std::string block_of(const SuggestionIndex& index) {
    ByteWriter writer;
    write_suggestion_index(index, writer);
    return writer.take();
}

// The index is read first and the reader must then be at its end, so bytes left over behind a
// readable index are refused too.
std::shared_ptr<const SuggestionIndex> read_block(const SharedRecords& records,
                                                  std::string_view block) {
    ByteReader reader(block);
    auto index = read_suggestion_index(records, reader);
    reader.expect_end();
    return index;
}

// Everything a suggestion says, as one text to compare.
std::string described(const std::vector<Suggestion>& suggestions) {
    std::string text;
    // Suggestions are written in list order, one line each, so a change in ranking shows as well
    // as a change in content.
    for (const Suggestion& s : suggestions) {
        text += std::to_string(static_cast<int>(s.kind)) + ' ' + s.text + ' ' +
                std::to_string(s.count.verses) + '/' + std::to_string(s.count.occurrences) + ' ' +
                std::to_string(s.record) + ' ' + std::to_string(s.juz) + ' ' +
                (s.derived ? "derived" : "look-alike");
        for (const VerseSpan& span : s.verses) {
            text += ' ' + std::to_string(span.first) + '-' + std::to_string(span.last);
        }
        text += '\n';
    }
    return text;
}

// What the parts made afresh on reading hold: the tokens of each verse, the
// places, counts and keys by length.
std::string derived_parts(const SideIndex& side) {
    // None of these parts has a field in the block, as the walk in field_offsets shows, so
    // comparing bytes alone would not notice a mistake in rebuilding them.
    std::string text;
    for (const TokenId token : side.verse_tokens.items) {
        text += std::to_string(token) + ' ';
    }
    for (const std::uint32_t start : side.verse_tokens.starts) {
        text += std::to_string(start) + ' ';
    }
    for (const WordSpelling& spelling : side.word_spellings.items) {
        text += std::to_string(spelling.count) + ' ';
    }
    auto places = [&text](const FlatLists<VersePlace>& lists) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            for (const VersePlace& place : lists[i]) {
                text += std::to_string(place.verse) + ':' + std::to_string(place.position) + ' ';
            }
            // The line break keeps lists apart: a place 1:0 in the first of two lists gives "1:0
            // \n\n", in the second "\n1:0 \n".
            text += '\n';
        }
    };
    places(side.token_places);
    places(side.word_places);
    for (const IndexedWord& word : side.words) {
        text += std::to_string(word.occurrences) + ' ';
    }
    for (const auto& keys : side.keys_by_length) {
        text += '\n';
        for (const SideIndex::ListedKey& key : keys) {
            text += std::to_string(key.key) + '/' + std::to_string(key.letters) + ' ';
        }
    }
    return text;
}

const SharedRecords& bundled_records() {
    static const SharedRecords records =
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE));
    return records;
}

TEST(IndexBlock, ReadBackItAnswersEveryQueryAsTheBuiltIndex) {
    const SharedRecords& records = bundled_records();
    const SuggestionIndex built(records);
    const std::string block = block_of(built);
    const std::shared_ptr<const SuggestionIndex> read = read_block(records, block);

    // Writing the read index again must give the same bytes, which covers what the block stores;
    // derived_parts below covers what reading makes anew.
    EXPECT_EQ(block_of(*read), block);
    // The loop runs over pointers to the two accessors, so the same side of both indexes is
    // compared each time.
    for (const auto side : {&SuggestionIndex::arabic, &SuggestionIndex::indonesian}) {
        EXPECT_EQ(derived_parts(((*read).*side)()), derived_parts((built.*side)()));
    }
    const LoadedWords built_words = index_words(built);
    const LoadedWords read_words = index_words(*read);
    EXPECT_EQ(read_words.arabic.size(), built_words.arabic.size());
    EXPECT_EQ(read_words.indonesian.size(), built_words.indonesian.size());

    std::vector<std::string_view> queries = {
        // Typos, phrases, words the data spells otherwise, and none at all.
        "orang yang berimam", "rosul alloh muhamad", "bismillah", "rahmat", "Firaun", "shalat",
        "بسم الله الرحمان", "يا أيها الناس", "به", "xqzv", "",
        // References, sura names and juz.
        "2:255", "al baqarah 255", "albaqarah", "yasin", "Ibrohim", "juz 30", "juz amma",
        "ayat kursi", "an nisa 3-5", "114:7"};
    for (const auto& c : testing::KEYBOARD_ARABIC) {
        queries.push_back(c.typed);
    }
    for (const auto& c : testing::COMMON_INDONESIAN) {
        queries.push_back(c.typed);
    }
    // Each later setting differs from the first in one point: the match mode, the marks, or the
    // sura searched.
    const struct {
        MatchMode mode;
        bool ignore_marks;
        std::optional<std::int64_t> sura;
    } settings[] = {{MatchMode::whole_word, true, {}},
                    {MatchMode::contains, true, {}},
                    {MatchMode::whole_word, false, {}},
                    {MatchMode::whole_word, true, 2}};
    for (const auto& setting : settings) {
        for (const std::string_view text : queries) {
            SCOPED_TRACE(std::string(text));
            const SearchQuery query(text, {}, setting.mode, setting.ignore_marks,
                                    {.sura = setting.sura});
            EXPECT_EQ(described(suggest(*read, query)), described(suggest(built, query)));
            const WholeWordCount built_count = count_as_searched(built, query);
            const WholeWordCount read_count = count_as_searched(*read, query);
            EXPECT_EQ(read_count.verses, built_count.verses);
            EXPECT_EQ(read_count.occurrences, built_count.occurrences);
        }
    }
}

// A few verses with odd whitespace and malformed UTF-8: a block small enough
// to cut at every length and to craft by hand.
SharedRecords small_records() {
    using testing::sample_verse;
    // The byte D8 opens a two-byte sequence and E2 80 a three-byte one, and both texts end before
    // the sequence does. The third verse has no Arabic at all and repeats "salat", so a token can
    // occur more often than it has verses.
    return std::make_shared<const RecordList>(RecordList{
        sample_verse(1, 1, "وَأَقِيمُواْ ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ",
                     "Dirikanlah salat, (dan) tunaikanlah zakat"),
        sample_verse(1, 2, "ٱلصَّلَوٰةَ بِهِۦ\u00A0بِهِ\xD8",
                     "Fir'aun dan Rasul Allah, rizki rezeki\xE2\x80"),
        sample_verse(2, 1, "", "salat salat Fir'aun"),
    });
}

TEST(IndexBlock, EveryCutShortBlockIsDamaged) {
    const SharedRecords records = small_records();
    const std::string block = block_of(SuggestionIndex(records));
    // The whole block has to be readable, or the loop below would also pass with a reader that
    // refuses everything.
    EXPECT_NO_THROW((void)read_block(records, block));
    for (std::size_t size = 0; size < block.size(); ++size) {
        EXPECT_THROW((void)read_block(records, block.substr(0, size)), DamagedBlock) << size;
    }
    // The block of one list of verses does not serve another.
    const SharedRecords fewer =
        std::make_shared<const RecordList>(records->begin(), records->end() - 1);
    EXPECT_THROW((void)read_block(fewer, block), DamagedBlock);
}

// Where each field of the block starts, by name ("arabic.token_starts"),
// walking the layout as the reader does.
std::map<std::string, std::size_t> field_offsets(std::string_view block) {
    std::map<std::string, std::size_t> offsets;
    ByteReader reader(block);
    const auto walk = [&offsets](ByteReader& in, std::size_t base, std::string_view whole,
                                 const std::string& name, const std::function<void()>& skip) {
        // What has been read so far is the whole size less what is left. It must be noted before
        // skip moves the reader on; base turns a position within a side into one within the full
        // block.
        offsets[name] = base + whole.size() - in.left();
        skip();
    };
    auto at = [&](const std::string& name, const std::function<void()>& skip) {
        walk(reader, 0, block, name, skip);
    };
    at("layout", [&] { (void)reader.u32(); });
    at("verses", [&] { (void)reader.u64(); });
    for (const std::string side : {"arabic.", "indonesian."}) {
        // A side is stored as a text behind an 8-byte length, so its content starts 8 bytes past
        // the reader's position. This must be worked out before text() moves the reader. For the
        // first side, 4 bytes of layout and 8 of verses put the length at 12 and the content at
        // 20.
        const std::size_t base = block.size() - reader.left() + 8;
        const std::string_view side_block = reader.text();
        ByteReader in(side_block);
        auto field = [&](const std::string& name, const std::function<void()>& skip) {
            walk(in, base, side_block, side + name, skip);
        };
        const auto text = [&] {
            (void)in.text();
        };
        const auto numbers = [&] {
            (void)in.u32_array();
        };
        const auto code_points = [&] {
            (void)in.code_points();
        };
        // These calls must keep the order of the fields in the block, since each skip only moves
        // to whatever comes next. A field out of place would give it and its neighbours wrong
        // offsets.
        field("token_text", text);
        field("token_starts", numbers);
        field("surface_text", text);
        field("surface_starts", numbers);
        field("surface_offered", text);
        field("normal_text", text);
        field("word_starts", numbers);
        field("word_tokens.starts", numbers);
        field("word_tokens.items", numbers);
        field("word_surfaces.starts", numbers);
        field("word_surfaces.items", numbers);
        field("verse_spellings.starts", numbers);
        field("verse_spellings.items", numbers);
        field("token_counts", numbers);
        for (const std::string keys : {"words_by_key.", "words_by_consonants."}) {
            field(keys + "text", code_points);
            field(keys + "starts", numbers);
            field(keys + "list_starts", numbers);
            field(keys + "list_items", numbers);
        }
        // Fails the walk if the list above stops before the side does, as when a field is added at
        // the end of the layout but not here.
        in.expect_end();
    }
    // Only the start of this count is needed. What follows it is not walked, so the outer reader
    // gets no end check.
    at("suras", [&] { (void)reader.u64(); });
    return offsets;
}

std::uint64_t number_at(const std::string& block, std::size_t offset, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The lowest byte comes first: 2C 01 gives 44 + 256 = 300. Going through unsigned char
        // keeps bytes above 7F from being sign-extended, and widening before the shift allows for
        // all 8 bytes.
        value |= std::uint64_t{static_cast<unsigned char>(block[offset + i])} << (8 * i);
    }
    return value;
}

void put_number(std::string& block, std::size_t offset, std::size_t width, std::uint64_t value) {
    for (std::size_t i = 0; i < width; ++i) {
        // The reverse of number_at: 300 in a width of 4 becomes 2C 01 00 00. The block keeps its
        // size.
        block[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

TEST(IndexBlock, CraftedBlocksAreDamaged) {
    const SharedRecords records = small_records();
    const std::string block = block_of(SuggestionIndex(records));
    const std::map<std::string, std::size_t> offsets = field_offsets(block);
    // Element `i` of the array or text at `field`, behind its 8-byte length.
    auto element = [&](const std::string& field, std::size_t i, std::size_t width) {
        // With 4-byte elements, element 2 lies 8 + 2 * 4 = 16 bytes past the start of its field.
        return offsets.at(field) + 8 + i * width;
    };
    auto count_of = [&](const std::string& field) {
        return number_at(block, offsets.at(field), 8);
    };

    const struct {
        const char* what;
        const char* reason; // what the reader says
        std::function<void(std::string&)> craft;
    } crafted[] = {
        {"another layout", "an index of another layout",
         [&](std::string& b) {
             put_number(b, offsets.at("layout"), 4, 99);
         }},
        {"a token id one past the end", "an id out of range",
         [&](std::string& b) {
             // Starts number one more than the tokens they bound, so 5 starts mean 4 tokens with
             // ids 0 to 3, and 4 is the first id out of range.
             put_number(b, element("arabic.word_tokens.items", 0, 4), 4,
                        count_of("arabic.token_starts") - 1);
         }},
        {"a spelling id one past the end", "an id out of range",
         [&](std::string& b) {
             // Spelling ids count the items of word_surfaces themselves, not a list of starts, so
             // the item count is already one past the last id and nothing is subtracted.
             put_number(b, element("indonesian.verse_spellings.items", 0, 4), 4,
                        count_of("indonesian.word_surfaces.items"));
         }},
        {"a surface id one past the end", "an id out of range",
         [&](std::string& b) {
             put_number(b, element("indonesian.word_surfaces.items", 0, 4), 4,
                        count_of("indonesian.surface_starts") - 1);
         }},
        {"a key's word one past the end", "a word id out of range",
         [&](std::string& b) {
             put_number(b, element("arabic.words_by_key.list_items", 0, 4), 4,
                        count_of("arabic.word_starts") - 1);
         }},
        {"a token in more verses than it stands", "a token counted out of range",
         [&](std::string& b) {
             // Counts are stored in pairs, occurrences first and verses second. A token that
             // occurs 3 times cannot stand in 4 verses.
             const std::uint64_t occurrences =
                 number_at(b, element("arabic.token_counts", 0, 4), 4);
             put_number(b, element("arabic.token_counts", 1, 4), 4, occurrences + 1);
         }},
        {"counts of fewer tokens", "counts of other tokens",
         [&](std::string& b) {
             // Two numbers fewer is exactly one token fewer, so the pairs stay whole and only
             // their number disagrees with the tokens.
             put_number(b, offsets.at("indonesian.token_counts"), 8,
                        count_of("indonesian.token_counts") - 2);
         }},
        {"list starts falling", "list starts that do not fit their items",
         [&](std::string& b) {
             // Starts 0, 4, 8 become 0, 9, 8: the second list would end before it begins.
             put_number(b, element("arabic.verse_spellings.starts", 1, 4), 4,
                        number_at(b, element("arabic.verse_spellings.starts", 2, 4), 4) + 1);
         }},
        {"list starts ending before their items", "list starts that do not fit their items",
         [&](std::string& b) {
             const std::size_t last = count_of("indonesian.word_tokens.starts") - 1;
             // The last start has to equal the number of items; one less leaves the final item in
             // no list.
             put_number(b, element("indonesian.word_tokens.starts", last, 4), 4,
                        count_of("indonesian.word_tokens.items") - 1);
         }},
        {"a text range outside its text", "list starts that do not fit their items",
         [&](std::string& b) {
             const std::size_t last = count_of("indonesian.surface_starts") - 1;
             put_number(b, element("indonesian.surface_starts", last, 4), 4,
                        count_of("indonesian.surface_text") + 1);
         }},
        {"a huge count", "block ends early",
         [&](std::string& b) {
             put_number(b, offsets.at("arabic.normal_text"), 8, std::uint64_t{1} << 62);
         }},
        {"a huge count of suras", "more suras than the block holds",
         [&](std::string& b) {
             put_number(b, offsets.at("suras"), 8, std::uint64_t{1} << 40);
         }},
        {"a count one too many", "list starts that do not fit their items",
         [&](std::string& b) {
             // The extra item is taken from the bytes of the next field, so the array itself can
             // still be read; it is the last start that no longer matches the item count.
             put_number(b, offsets.at("indonesian.words_by_key.list_items"), 8,
                        count_of("indonesian.words_by_key.list_items") + 1);
         }},
        {"a token listed twice", "a text listed twice",
         [&](std::string& b) {
             // The first two tokens both empty.
             put_number(b, element("arabic.token_starts", 1, 4), 4, 0);
             // Starts 0, 0, 0 do not fall, so the order of starts gives no cause to refuse the
             // block and the repeated empty text has to be noticed.
             put_number(b, element("arabic.token_starts", 2, 4), 4, 0);
         }},
        {"a key listed twice", "a key listed twice",
         [&](std::string& b) {
             // A later key written as an earlier one of the same length.
             const std::string starts = "indonesian.words_by_key.starts";
             const std::string text = "indonesian.words_by_key.text";
             const std::size_t keys = count_of(starts) - 1;
             auto start = [&](std::size_t key) {
                 return number_at(b, element(starts, key, 4), 4);
             };
             auto length = [&](std::size_t key) {
                 return start(key + 1) - start(key);
             };
             for (std::size_t later = 1; later < keys; ++later) {
                 for (std::size_t first = 0; first < later; ++first) {
                     // Only keys of equal length will do, because then the text alone changes and
                     // the starts still fit. The first such pair is enough.
                     if (length(first) != length(later)) {
                         continue;
                     }
                     for (std::size_t i = 0; i < length(first); ++i) {
                         put_number(b, element(text, start(later) + i, 4), 4,
                                    number_at(b, element(text, start(first) + i, 4), 4));
                     }
                     return;
                 }
             }
             // FAIL leaves only this function, not the test around it. It is reached when the
             // sample verses give no two keys of one length.
             FAIL() << "no two keys of one length";
         }},
        {"a word without a spelling", "a word without a spelling",
         [&](std::string& b) {
             // The first word's range becomes 0 to 0, while the starts still rise and end at the
             // item count.
             put_number(b, element("arabic.word_surfaces.starts", 1, 4), 4, 0);
         }},
        {"a surface neither offered nor not", "a mark neither on nor off",
         [&](std::string& b) {
             b[element("indonesian.surface_offered", 0, 1)] = '\2';
         }},
    };
    for (const auto& c : crafted) {
        SCOPED_TRACE(c.what);
        std::string changed = block;
        c.craft(changed);
        // A craft that changes nothing would leave a valid block and prove nothing, so the test
        // stops here.
        ASSERT_NE(changed, block);
        try {
            (void)read_block(records, changed);
            ADD_FAILURE() << "read as an index";
        } catch (const DamagedBlock& damaged) {
            // The reason is compared too, so a block refused by some other check than the one
            // aimed at does not pass.
            EXPECT_STREQ(damaged.what(), c.reason);
        }
    }
}

} // namespace
} // namespace tavrilo
