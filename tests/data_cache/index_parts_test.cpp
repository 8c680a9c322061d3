// The suggestion index read from a cache in parts, each side and the
// verses' numbers when first asked for: the same answers as the index built
// from the records, and for parts that do not fit their index a miss, or a
// failure of the part that does not, never a wrong answer.
#include "base/byte_reader.h"
#include "cache_test_support.h"
#include "data_cache/cached_suggestion_index.h"
#include "data_cache/index_parts.h"
#include "data_cache/verse_loading.h"
#include "suggest/suggestions.h"
#include "suggestion_cases.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string and no error.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a suggestion says, as one text to compare.
std::string described(const std::vector<Suggestion>& suggestions) {
    std::string text;
    for (const Suggestion& s : suggestions) {
        // Kind, counts, record and juz are written out beside the text, so two suggestions that
        // read alike but lead elsewhere still differ. The order of the list counts too.
        text += std::to_string(static_cast<int>(s.kind)) + ' ' + s.text + ' ' +
                std::to_string(s.count.verses) + '/' + std::to_string(s.count.occurrences) + ' ' +
                std::to_string(s.record) + ' ' + std::to_string(s.juz) + '\n';
    }
    return text;
}

TEST(IndexParts, ReadInPartsItAnswersAsTheBuiltIndex) {
    const fs::path data = TAVRILO_BUNDLED_DATA_FILE;
    const CachePlaces prebuilt{{TAVRILO_PREBUILT_CACHE_FILE}, std::nullopt};
    // Opens the cache and takes the index from it without loading the verses first.
    const std::shared_ptr<const SuggestionIndex> read =
        suggestion_index_from_cache(open_verse_cache(data, prebuilt));
    ASSERT_TRUE(read);
    // Built straight from the XML, with no cache involved, so it can serve as the reference.
    const SuggestionIndex built(std::make_shared<const RecordList>(load_quran_xml(data)));

    std::vector<std::string_view> queries = {"rahmat",   "rosul alloh", "yasin", "2:255",
                                             "juz amma", "بسم الله",    "xqzv",  "fir aun"};
    // Entries are taken by reference because queries keeps only views: a view into a loop copy
    // that owned its text would dangle after the pass.
    for (const auto& c : testing::KEYBOARD_ARABIC) {
        queries.push_back(c.typed);
    }
    for (const auto& c : testing::COMMON_INDONESIAN) {
        queries.push_back(c.typed);
    }
    // Each query runs under eight settings: two modes, marks ignored or not, and no sura filter or
    // sura 2.
    for (const MatchMode mode : {MatchMode::whole_word, MatchMode::contains}) {
        for (const bool ignore_marks : {true, false}) {
            for (const std::optional<std::int64_t> sura : {std::optional<std::int64_t>(), {2}}) {
                for (const std::string_view text : queries) {
                    SCOPED_TRACE(std::string(text));
                    const SearchQuery query(text, {}, mode, ignore_marks, {.sura = sura});
                    EXPECT_EQ(described(suggest(*read, query)), described(suggest(built, query)));
                }
            }
        }
    }
    // The numbers, read last, are the file's.
    ASSERT_EQ(read->records()->size(), built.records()->size());
    // The sizes were asserted equal just above, so indexing both lists up to the built one's size
    // stays in range.
    for (std::size_t i = 0; i < built.records()->size(); ++i) {
        ASSERT_EQ((*read->records())[i].sura_index, (*built.records())[i].sura_index) << i;
        ASSERT_EQ((*read->records())[i].sura_name, (*built.records())[i].sura_name) << i;
        ASSERT_EQ((*read->records())[i].aya_index, (*built.records())[i].aya_index) << i;
    }
    // Writing both out again compares the whole content of the two indexes, including what none of
    // the queries touched.
    EXPECT_EQ(suggestion_index_section(*read), suggestion_index_section(built));
}

// Overwrites eight bytes in place, lowest byte first: 258 (0x0102) becomes 2, 1 and six zeros. The
// string must already reach to at + 8, since it is not grown.
void put_u64(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint64_t u64_at(const std::string& bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // The byte goes through unsigned char so that values from 0x80 up are not sign-extended,
        // and is widened to 64 bits before the shift, which goes up to 56.
        value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return value;
}

// Where the fields of the parts section lie: the index's length and hash,
// the frame's hash, then per side its length, hash and bytes (behind their
// own length).
constexpr std::size_t INDEX_HASH = 8;
constexpr std::size_t FRAME_HASH = 16;
// The first side starts after three numbers of eight bytes each, at 0, 8 and 16.
constexpr std::size_t SIDE = 24;
// Three numbers of eight bytes (the side's length, its hash and the length of its token bytes),
// then the token bytes themselves.
constexpr std::size_t SIDE_SIZE = 8 + 8 + 8 + TokenBytes::SIZE;
constexpr std::size_t ARABIC_LENGTH = SIDE;
constexpr std::size_t ARABIC_HASH = SIDE + 8;
// This is where the length in front of the token bytes lies, at 40. The token bytes themselves
// begin eight further on, at 48.
constexpr std::size_t ARABIC_BYTES = SIDE + 16;
// The second side follows the first directly, so its length lies at 48 + TokenBytes::SIZE.
constexpr std::size_t TRANSLATION_LENGTH = SIDE + SIDE_SIZE;

TEST(IndexParts, PartsThatDoNotFitTheirIndexAreAMissOrFailWhereRead) {
    const TempDir dir;
    const fs::path data = dir.write("data.xml", read_bytes(testing::SMALL_XML));
    const CachePlaces places{{}, dir.path() / "cache"};
    // Stored by the caller, so this load writes no cache itself. Each case below writes its own
    // crafted sections.
    const LoadedVerses first = load_verses(data, {}, CacheStoring::by_caller, places);
    const SuggestionIndex built(first.records);
    const OptionalSections sound = suggestion_index_sections(built);

    // Says when the fault must show: a miss is refused on opening, the others give an index that
    // throws once the named part is asked for.
    enum class Outcome { miss, arabic_unreadable, arabic_damaged, records_damaged };
    const struct {
        const char* what;
        Outcome outcome;
        // Changes the index section and its parts.
        std::function<void(std::string& index, std::string& parts)> craft;
    } cases[] = {
        {"the parts of another index", Outcome::miss,
         [](std::string&, std::string& p) {
             p[INDEX_HASH] ^= 1;
         }},
        {"cut short", Outcome::miss,
         [](std::string&, std::string& p) {
             p.pop_back();
         }},
        {"a byte more", Outcome::miss,
         [](std::string&, std::string& p) {
             p += '\0';
         }},
        {"another frame", Outcome::miss,
         [](std::string&, std::string& p) {
             p[FRAME_HASH] ^= 1;
         }},
        {"a side longer than the index", Outcome::miss,
         [](std::string&, std::string& p) {
             // A length of 2^62 bytes, far past the end of the index. It must be refused on
             // opening and never used to read.
             put_u64(p, ARABIC_LENGTH, std::uint64_t{1} << 62);
         }},
        {"a side's end moved into the next", Outcome::miss,
         [](std::string&, std::string& p) {
             // One byte more here and one less on the other side leave the sum unchanged, so a
             // check of the total length alone would let this pass.
             put_u64(p, ARABIC_LENGTH, u64_at(p, ARABIC_LENGTH) + 1);
             put_u64(p, TRANSLATION_LENGTH, u64_at(p, TRANSLATION_LENGTH) - 1);
         }},
        {"bytes of another size", Outcome::miss,
         [](std::string&, std::string& p) {
             // Only the stated length changes, not the bytes behind it, so the section keeps its
             // size but contradicts itself.
             put_u64(p, ARABIC_BYTES, TokenBytes::SIZE - 1);
         }},
        {"an Arabic side that is not the one listed", Outcome::arabic_unreadable,
         [](std::string&, std::string& p) {
             // A side is checked against its hash when it is first read, so the index still opens
             // and the fault shows at arabic().
             p[ARABIC_HASH] ^= 1;
         }},
        {"Arabic tokens listed with other bytes", Outcome::arabic_damaged,
         [](std::string&, std::string& p) {
             // The 8 steps over the length in front, so this flips one bit of token byte 31. The
             // side and its hash still agree, so the fault is of another kind than in the case
             // before.
             p[ARABIC_BYTES + 8 + 31] ^= 0x40;
         }},
        {"an index of one verse more, sound in its parts", Outcome::records_damaged,
         [&built](std::string& index, std::string& p) {
             // The number at offset 4 of the index is its count of verses. The parts are then made
             // anew from the changed index, so they fit it, and the fault is left for records() to
             // find.
             put_u64(index, 4, u64_at(index, 4) + 1);
             p = index_parts_section(index, built);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from copies of the sound sections, so changes do not add up from case
        // to case.
        std::string index = sound.at(SUGGESTION_INDEX_SECTION);
        std::string parts = sound.at(SUGGESTION_INDEX_PARTS_SECTION);
        c.craft(index, parts);
        store_in_cache(
            first, {},
            {{SUGGESTION_INDEX_SECTION, index}, {SUGGESTION_INDEX_PARTS_SECTION, parts}});
        // The cache is opened anew in each case, so nothing read in an earlier one is reused.
        const std::shared_ptr<const SuggestionIndex> read =
            suggestion_index_from_cache(open_verse_cache(data, places));
        if (c.outcome == Outcome::miss) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        if (c.outcome != Outcome::records_damaged) {
            // A Latin word reads neither the Arabic side nor the numbers.
            const SearchQuery latin("rezki", {}, MatchMode::whole_word, true, {});
            EXPECT_EQ(described(suggest(*read, latin)), described(suggest(built, latin)));
        }
        switch (c.outcome) {
        case Outcome::arabic_unreadable:
            EXPECT_THROW((void)read->arabic(), UnreadableForm);
            EXPECT_THROW((void)read->arabic(), UnreadableForm); // and stays so
            break;
        // Another exception than above: here the side is the one listed, but the tokens in it do
        // not match the bytes listed for them.
        case Outcome::arabic_damaged:
            EXPECT_THROW((void)read->arabic(), DamagedBlock);
            break;
        case Outcome::records_damaged:
            EXPECT_THROW((void)read->records(), DamagedBlock);
            break;
        // Misses have left the loop by now. The label stays so that the switch names each outcome.
        case Outcome::miss:
            break;
        }
    }
}

} // namespace
} // namespace tavrilo
