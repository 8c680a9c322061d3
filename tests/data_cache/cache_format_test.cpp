// The cache file's reader against every way a file can be wrong: cut short
// anywhere, any bit flipped, made under another key, and crafted with sound
// hashes around wrong counts, offsets and lengths. Each is passed over,
// never read wrong or out of bounds.
#include "base/byte_writer.h"
#include "cache_test_support.h"
#include "data_cache/cache_format.h"
#include "data_cache/cached_suggestion_index.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tavrilo {
namespace {

using testing::expect_fresh_forms;
using testing::expect_same_records;
using testing::read_file;
using testing::ReadFile;
using testing::SMALL_XML;

// A tag in the optional range, so that a reader passes over it unless it is asked for.
constexpr std::uint32_t EXTRA = FIRST_OPTIONAL_SECTION + 7;
// The tags as plain numbers, since the crafted sections below pair a raw tag with bytes and must
// also be able to carry an optional one.
constexpr std::uint32_t TAG_RECORDS = static_cast<std::uint32_t>(CacheSection::records);
constexpr std::uint32_t TAG_NO_MARKS =
    static_cast<std::uint32_t>(CacheSection::arabic_without_marks);
constexpr std::uint32_t TAG_MARKS = static_cast<std::uint32_t>(CacheSection::arabic_with_marks);
constexpr std::uint32_t TAG_INDONESIAN = static_cast<std::uint32_t>(CacheSection::indonesian);
constexpr std::uint32_t TAG_NUMBERS = static_cast<std::uint32_t>(CacheSection::verse_numbers);

// The file's bytes together with the records and key they were made from, so that tests can
// compare against the source.
struct SmallCache {
    ReadFile read;
    std::string file;
};

// Made on first use and shared by the tests, which therefore work on copies when they change
// something.
const SmallCache& small_cache() {
    static const SmallCache made = [] {
        ReadFile read = read_file(SMALL_XML);
        std::string file = *encode_cache(read.key, *read.records, *verse_forms_of(read.records),
                                         {{EXTRA, "more to come"}});
        // The file is encoded before this move, because encoding still needs the records and key
        // in `read`.
        return SmallCache{std::move(read), std::move(file)};
    }();
    return made;
}

TEST(CacheFormat, GivesBackWhatWasWritten) {
    const SmallCache& cache = small_cache();
    // The second tag is not in the file. Asking for it is no error; the result just lacks it, as
    // the comparison of optional sections below shows.
    const std::uint32_t wanted[] = {EXTRA, EXTRA + 1};
    const std::optional<CacheContents> contents = decode_cache(cache.file, cache.read.key, wanted);
    ASSERT_TRUE(contents);
    expect_same_records(contents->records, *cache.read.records);
    // The forms come from the decoded contents instead of being made from the records. The
    // functions hold `contents` by reference, so it has to outlive `forms`.
    const VerseForms forms(contents->records,
                           {[&] { return std::optional(contents->arabic_without_marks); },
                            [&] { return std::optional(contents->arabic_with_marks); },
                            [&] {
                                return std::optional(contents->indonesian);
                            }});
    expect_fresh_forms(forms, *cache.read.records);
    EXPECT_EQ(contents->optional_sections, (OptionalSections{{EXTRA, "more to come"}}));

    // An optional section nobody asks for is passed over.
    const std::optional<CacheContents> plain = decode_cache(cache.file, cache.read.key);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->optional_sections.empty());
}

TEST(CacheFormat, SameInputsGiveTheSameBytes) {
    const SmallCache& cache = small_cache();
    // A deep copy, so the records and their strings lie at other addresses; the bytes may depend
    // on the values alone.
    const SharedRecords copy = std::make_shared<const RecordList>(*cache.read.records);
    EXPECT_EQ(
        *encode_cache(cache.read.key, *copy, *verse_forms_of(copy), {{EXTRA, "more to come"}}),
        cache.file);

    // The cache made at build time, by another process, is the one this
    // process makes of the same file.
    std::ifstream in(TAVRILO_PREBUILT_CACHE_FILE, std::ios::binary);
    const std::string prebuilt{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    const ReadFile bundled = read_file(TAVRILO_BUNDLED_DATA_FILE);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(prebuilt == *encode_cache_with_index(bundled.key, bundled.records));
}

TEST(CacheFormat, EveryCutIsPassedOver) {
    const SmallCache& cache = small_cache();
    // Stops one byte short of the full size, since the whole file is sound and would be accepted.
    for (std::size_t length = 0; length < cache.file.size(); ++length) {
        EXPECT_FALSE(decode_cache(std::string_view(cache.file).substr(0, length), cache.read.key))
            << length;
    }
}

TEST(CacheFormat, EveryFlippedBitIsPassedOver) {
    const SmallCache& cache = small_cache();
    // The optional section asked for too, so that every byte is read.
    const std::uint32_t wanted[] = {EXTRA};
    std::string file = cache.file;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Two different bits of each byte, moving along with the position: byte 0 has bits 0 and 7
        // flipped, byte 3 bits 3 and 4. Within any eight bytes in a row each bit position is thus
        // tried, at a quarter of the cost of flipping all eight bits everywhere.
        for (const int bit : {static_cast<int>(i % 8), 7 - static_cast<int>(i % 8)}) {
            file[i] = static_cast<char>(file[i] ^ (1 << bit));
            EXPECT_FALSE(decode_cache(file, cache.read.key, wanted)) << i << ':' << bit;
            // Put back before the next flip, so that there is just one wrong bit at a time.
            file[i] = cache.file[i];
        }
    }
    // The restored file is accepted, which shows that the flips alone caused the refusals above.
    EXPECT_TRUE(decode_cache(file, cache.read.key, wanted));
}

TEST(CacheFormat, AnotherKeyIsPassedOver) {
    const SmallCache& cache = small_cache();
    // One change for each part of the key. The hashes are altered at their lowest and at their
    // highest bit, so comparing only half of a hash would not go unnoticed.
    const std::vector<std::function<void(CacheKey&)>> changes = {
        [](CacheKey& key) { key.content_hash ^= 1; },
        [](CacheKey& key) { key.content_size += 1; },
        [](CacheKey& key) { key.format_version += 1; },
        [](CacheKey& key) { key.rules_hash ^= std::uint64_t{1} << 63; },
        [](CacheKey& key) { key.icu_version += 1; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh copy each time, so that the keys differ in a single part.
        CacheKey other = cache.read.key;
        changes[i](other);
        // Asked for under another key, and made under another key.
        EXPECT_FALSE(decode_cache(cache.file, other)) << i;
        const std::string made_under_other =
            *encode_cache(other, *cache.read.records, *verse_forms_of(cache.read.records));
        EXPECT_FALSE(decode_cache(made_under_other, cache.read.key)) << i;
        // Different names let caches of different keys lie side by side in one folder.
        EXPECT_NE(cache_file_name(other), cache_file_name(cache.read.key)) << i;
    }
}

// Sections as the writer lays them out, here with any count or length.
std::string records_bytes(std::uint64_t count, const std::vector<std::string>& texts) {
    ByteWriter out;
    // Written as given, not taken from `texts`, so that a caller can state a count that the
    // records do not bear out.
    out.u64(count);
    for (const std::string& text : texts) {
        // Sura 1, this name and aya 1 are the same values numbers_bytes writes when given aya 1;
        // the two sections have to agree.
        out.i64(1);
        out.text("Al-Fatihah");
        out.i64(1);
        out.text(text);
        out.text("");
        out.text("");
    }
    return out.take();
}

// Here the count also drives the loop, so the section itself is well formed and can be wrong only
// against the records.
std::string numbers_bytes(std::uint64_t count, std::int64_t aya) {
    ByteWriter out;
    out.u64(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        out.i64(1);
        out.text("Al-Fatihah");
        out.i64(aya);
    }
    return out.take();
}

// The ends are running totals into one joined text: {2, 4} over "abcd" gives "ab" and "cd".
std::string form_bytes(const std::vector<std::uint32_t>& ends, std::string_view text) {
    ByteWriter out;
    out.u32_array(ends);
    out.text(text);
    return out.take();
}

using Sections = std::vector<std::pair<std::uint32_t, std::string>>;

// Two records, their three forms and their numbers, all sound.
Sections sound_sections() {
    const std::string form = form_bytes({2, 4}, "abcd");
    // The crafts below pick sections by their place in this list: 0 the records, 1 to 3 the forms,
    // 4 the numbers.
    return {{TAG_RECORDS, records_bytes(2, {"ab", "cd"})},
            {TAG_NO_MARKS, form},
            {TAG_MARKS, form},
            {TAG_INDONESIAN, form},
            {TAG_NUMBERS, numbers_bytes(2, 1)}};
}

TEST(CacheFormat, CraftedSectionsArePassedOver) {
    const CacheKey key = small_cache().read.key;
    // The unchanged sections must be accepted first; otherwise a mistake in the helpers would make
    // the refusals below pass for the wrong reason.
    ASSERT_TRUE(decode_cache(seal_cache(key, sound_sections()), key));

    // Chosen to wrap: 2^62 four-byte numbers are 2^64 bytes, which is 0 in 64-bit arithmetic, so a
    // careless size check would let the count through.
    const std::uint64_t huge = std::uint64_t{1} << 62;
    // One way to spoil sound sections, with the words shown when it is wrongly accepted.
    struct Craft {
        const char* what;
        std::function<void(Sections&)> change;
    };
    const std::vector<Craft> crafts = {
        {"no records",
         [](Sections& s) {
             s[0].second = records_bytes(0, {});
         }},
        {"more records than bytes",
         [&](Sections& s) {
             s[0].second = records_bytes(huge, {"a"});
         }},
        {"one record fewer than counted",
         [](Sections& s) {
             // Three are announced and two follow, so the reader runs out of bytes at the third.
             s[0].second = records_bytes(3, {"ab", "cd"});
         }},
        {"a byte after the records",
         [](Sections& s) {
             s[0].second += 'x';
         }},
        {"a text longer than its section",
         [](Sections& s) {
             ByteWriter out;
             out.u64(1);
             out.i64(1);
             // The length of the first text in the record, with no bytes behind it.
             out.u64(huge);
             s[0].second = out.take();
         }},
        {"ends for another number of verses",
         [](Sections& s) {
             // One end for two records. It does match the text's length, so the number of ends is
             // the only thing wrong.
             s[1].second = form_bytes({4}, "abcd");
         }},
        {"ends falling",
         [](Sections& s) {
             // The last end equals the text's length of 2, which leaves the fall from 3 to 2 as
             // the only fault.
             s[2].second = form_bytes({3, 2}, "ab");
         }},
        {"last end short of the text",
         [](Sections& s) {
             // The fourth byte of the text would belong to no verse.
             s[3].second = form_bytes({1, 3}, "abcd");
         }},
        {"last end past the text",
         [](Sections& s) {
             // The second verse would reach one byte beyond the text.
             s[3].second = form_bytes({2, 5}, "abcd");
         }},
        {"more ends than bytes",
         [&](Sections& s) {
             ByteWriter out;
             out.u64(huge);
             s[1].second = out.take();
         }},
        {"a form section cut",
         [](Sections& s) {
             // The text still states four bytes but holds three.
             s[1].second.pop_back();
         }},
        {"a form missing",
         [](Sections& s) {
             s.erase(s.begin() + 3);
         }},
        {"the numbers missing",
         [](Sections& s) {
             s.pop_back();
         }},
        {"numbers of other verses",
         [](Sections& s) {
             // Well formed, but it says aya 2 where the records say aya 1.
             s[4].second = numbers_bytes(2, 2);
         }},
        {"numbers of fewer verses",
         [](Sections& s) {
             s[4].second = numbers_bytes(1, 1);
         }},
        {"the records missing",
         [](Sections& s) {
             s.erase(s.begin());
         }},
        {"a tag twice",
         [](Sections& s) {
             // The numbers again, with the same sound bytes, so only the repeated tag can give it
             // away.
             s.push_back(s.back());
         }},
        {"tags out of order",
         [](Sections& s) {
             // Both forms hold the same bytes, so the order of the tags is all that changes.
             std::swap(s[1], s[2]);
         }},
        {"an optional section before a form",
         [](Sections& s) {
             // Optional sections may only follow the required ones.
             s.insert(s.begin() + 1, {EXTRA, "x"});
         }},
    };
    for (const Craft& craft : crafts) {
        Sections sections = sound_sections();
        craft.change(sections);
        // The sections are sealed after the change, so the hashes fit the altered bytes and the
        // refusal has to come from checking the contents.
        EXPECT_FALSE(decode_cache(seal_cache(key, sections), key)) << craft.what;
    }
}

TEST(CacheFormat, CraftedTablesArePassedOver) {
    const CacheKey key = small_cache().read.key;
    const Sections sections = sound_sections();
    // The sections' bytes back to back in table order, as the offsets below assume.
    std::string rest;
    for (const auto& [tag, bytes] : sections) {
        rest += bytes;
    }
    // Four bytes of tag and eight each for offset, length and hash.
    constexpr std::uint64_t ENTRY = 28;
    // A table of the sound sections, with `change` applied to the entry at
    // `at` (tag, offset, length) and `count` entries said.
    const auto table =
        [&](std::uint32_t count, std::size_t at,
            const std::function<void(std::uint32_t&, std::uint64_t&, std::uint64_t&)>& change) {
            ByteWriter out;
            // Only the stated count varies; five entries are written whatever it says.
            out.u32(count);
            // The first section starts right after the header, the four-byte count and the five
            // entries, that is 144 bytes after the header.
            std::uint64_t offset = CACHE_HEADER_SIZE + 4 + ENTRY * sections.size();
            for (std::size_t i = 0; i < sections.size(); ++i) {
                std::uint32_t tag = sections[i].first;
                // `start` and `length` are copies, so a change touches one entry while `offset`
                // goes on by the true sizes and keeps the other entries sound.
                std::uint64_t start = offset;
                std::uint64_t length = sections[i].second.size();
                if (i == at) {
                    change(tag, start, length);
                }
                out.u32(tag);
                out.u64(start);
                out.u64(length);
                out.u64(block_hash(sections[i].second));
                offset += sections[i].second.size();
            }
            return out.take();
        };
    // Changes nothing, for the sound table and for crafts that differ only in the count or in the
    // bytes after it.
    const auto same = [](std::uint32_t&, std::uint64_t&, std::uint64_t&) {
    };
    // As above, the sound table has to pass before a refusal means anything.
    ASSERT_TRUE(decode_cache(seal_cache_table(key, table(5, 0, same), rest), key));

    // As an offset, adding any length above zero wraps round to a small number, so a check on the
    // plain sum of offset and length would be fooled.
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    struct Craft {
        const char* what;
        std::string file;
    };
    // With six entries said, the sixth would be read out of the first section's bytes; with four,
    // the table would end 28 bytes before the first section begins. The changed offsets and
    // lengths break the rule that sections follow one another without gap or overlap.
    const std::vector<Craft> crafts = {
        {"more entries than the table holds", seal_cache_table(key, table(6, 0, same), rest)},
        {"more entries than there are bytes", seal_cache_table(key, table(~0U, 0, same), rest)},
        {"fewer entries than the table holds", seal_cache_table(key, table(4, 0, same), rest)},
        {"a section inside the table",
         seal_cache_table(key, table(5, 0, [](auto&, auto& offset, auto&) { offset -= 1; }), rest)},
        {"a gap before a section",
         seal_cache_table(key, table(5, 2, [](auto&, auto& offset, auto&) { offset += 1; }), rest)},
        {"sections overlapping",
         seal_cache_table(key, table(5, 1, [](auto&, auto&, auto& length) { length += 1; }), rest)},
        {"a length past the end",
         seal_cache_table(key, table(5, 3, [&](auto&, auto&, auto& length) { length = max; }),
                          rest)},
        {"an offset past the end",
         seal_cache_table(key, table(5, 3, [&](auto&, auto& offset, auto&) { offset = max; }),
                          rest)},
        {"bytes after the last section", seal_cache_table(key, table(5, 0, same), rest + "x")},
        {"a tag changed",
         seal_cache_table(key, table(5, 2, [](auto& tag, auto&, auto&) { tag = EXTRA; }), rest)},
    };
    for (const Craft& craft : crafts) {
        EXPECT_FALSE(decode_cache(craft.file, key)) << craft.what;
    }
}

} // namespace
} // namespace tavrilo
