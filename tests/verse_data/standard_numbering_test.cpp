// The standard numbering: the juz of a verse, the kinds and revelation order
// of the suras, and which files have the numbering they describe.
#include "verse_data/quran_xml.h"
#include "verse_data/standard_numbering.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// The juz starts as the printed Mushaf marks them, written down here apart
// from the generated table.
constexpr StandardVerse MUSHAF_JUZ_STARTS[] = {
    {1, 1},   {2, 142}, {2, 253}, {3, 93},  {4, 24},  {4, 148}, {5, 82},  {6, 111},
    {7, 88},  {8, 41},  {9, 93},  {11, 6},  {12, 53}, {15, 1},  {17, 1},  {18, 75},
    {21, 1},  {23, 1},  {25, 21}, {27, 56}, {29, 46}, {33, 31}, {36, 28}, {39, 32},
    {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1},
};

// Checks both directions, from verse to juz and from juz to first verse, against a table kept
// apart from the one under test, so an error shared by both functions still shows.
TEST(StandardNumbering, EachJuzStartsWhereTheMushafMarksIt) {
    for (int juz = 1; juz <= 30; ++juz) {
        // Juz are counted from 1 and the table from 0: juz 2 reads entry 1, which is 2:142.
        const StandardVerse start = MUSHAF_JUZ_STARTS[juz - 1];
        EXPECT_EQ(juz_of(start.sura, start.aya), juz) << start.sura << ':' << start.aya;
        EXPECT_EQ(juz_verses(juz).first, start) << juz;
    }
}

TEST(StandardNumbering, JuzOfVersesAroundTheBoundaries) {
    struct Case {
        std::int64_t sura;
        std::int64_t aya;
        int juz;
    };
    // Boundaries are tried from both sides: 2:141 is still juz 1 and 2:142 is juz 2. A juz may
    // start inside a sura, as at 9:93, or with a new one, as at 15:1 right after 14:52.
    const Case cases[] = {
        {1, 7, 1},
        {2, 1, 1},
        {2, 141, 1},
        {2, 142, 2},
        {2, 252, 2},
        {2, 253, 3},
        {2, 286, 3},
        {3, 1, 3},
        {9, 92, 10},
        {9, 93, 11},
        {14, 52, 13},
        {15, 1, 14},
        {77, 50, 29},
        {78, 1, 30},
        {114, 6, 30},
        // Outside the numbering: no juz.
        {0, 1, 0},
        {115, 1, 0},
        {1, 0, 0},
        {1, 8, 0},
        {2, 287, 0},
        {-1, -1, 0},
        {114, 7, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juz_of(c.sura, c.aya), c.juz) << c.sura << ':' << c.aya;
    }
}

TEST(StandardNumbering, TheJuzCoverEveryVerseOnceInOrder) {
    std::int64_t total = 0;
    // Sorts before 1:1, so the first round passes the same strict comparison as the later ones.
    StandardVerse before{0, 0};
    for (int juz = 1; juz <= 30; ++juz) {
        const JuzSpan span = juz_verses(juz);
        // The strict comparison with the end of the previous juz rules out overlapping spans and
        // spans out of order.
        EXPECT_LT(before, span.first) << juz;
        EXPECT_LE(span.first, span.last) << juz;
        EXPECT_EQ(juz_of(span.last.sura, span.last.aya), juz) << juz;
        before = span.last;
    }
    EXPECT_EQ(before, (StandardVerse{114, 6}));
    for (std::int64_t sura = 1; sura <= 114; ++sura) {
        total += standard_sura(sura)->verse_count;
    }
    EXPECT_EQ(total, 6236);
    // A juz number outside 1 to 30 gives a span that holds not even the nearest verse, the first
    // one for 0 and the last one for 31.
    EXPECT_FALSE(juz_verses(0).holds({1, 1}));
    EXPECT_FALSE(juz_verses(31).holds({114, 6}));
}

TEST(StandardNumbering, SuraKindsAndRevelationOrder) {
    // The 28 Madaniyah suras of the standard Mushaf.
    const std::set<std::int64_t> madaniyah = {2,  3,  4,  5,  8,  9,  13, 22, 24, 33,
                                              47, 48, 49, 55, 57, 58, 59, 60, 61, 62,
                                              63, 64, 65, 66, 76, 98, 99, 110};
    // A set drops duplicates, so 114 entries with smallest 1 and largest 114 mean that each
    // position in the order is used exactly once.
    std::set<int> orders;
    for (std::int64_t sura = 1; sura <= 114; ++sura) {
        const StandardSura* info = standard_sura(sura);
        ASSERT_NE(info, nullptr) << sura;
        // Comparing two truth values checks both ways: a listed sura must be madaniyah and an
        // unlisted one must not be.
        EXPECT_EQ(info->kind == SuraKind::madaniyah, madaniyah.count(sura) == 1) << sura;
        orders.insert(info->revelation_order);
    }
    EXPECT_EQ(orders.size(), 114U);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 114);
    // Al-'Alaq came first, At-Taubah among the last.
    EXPECT_EQ(standard_sura(96)->revelation_order, 1);
    EXPECT_EQ(standard_sura(1)->revelation_order, 5);
    EXPECT_EQ(standard_sura(2)->revelation_order, 87);
    EXPECT_EQ(standard_sura(9)->revelation_order, 113);
    // Numbers outside 1 to 114 give a null pointer, so callers must test the result before using
    // it.
    EXPECT_EQ(standard_sura(0), nullptr);
    EXPECT_EQ(standard_sura(115), nullptr);
    EXPECT_EQ(sura_kind_name(SuraKind::makkiyah), "Makkiyah");
    EXPECT_EQ(sura_kind_name(SuraKind::madaniyah), "Madaniyah");
}

TEST(StandardNumbering, WhichJuzMeetWhichSura) {
    struct Case {
        int juz;
        std::int64_t sura;
        bool meets;
    };
    // Juz 3 starts at 2:253 and runs into sura 3, so it meets both. Juz 14 starts at 15:1, so sura
    // 14 belongs to juz 13 alone. A juz or sura number of 0 meets nothing.
    const Case cases[] = {
        {1, 1, true},    {1, 2, true},    {1, 3, false},  {2, 2, true},    {3, 2, true},
        {3, 3, true},    {30, 2, false},  {30, 78, true}, {30, 114, true}, {29, 77, true},
        {29, 78, false}, {14, 14, false}, {13, 14, true}, {0, 1, false},   {1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juz_meets_sura(c.juz, c.sura), c.meets) << c.juz << ' ' << c.sura;
    }
}

// Nothing is checked here, so the cases below can also build verses that do not exist, such as
// 114:7.
AyaRecord numbered(std::int64_t sura, std::int64_t aya) {
    AyaRecord record;
    record.sura_index = sura;
    record.aya_index = aya;
    return record;
}

// Records numbered exactly as the standard numbering, texts left empty.
RecordList standard_records() {
    RecordList records;
    for (std::int64_t sura = 1; sura <= 114; ++sura) {
        for (std::int64_t aya = 1; aya <= standard_sura(sura)->verse_count; ++aya) {
            records.push_back(numbered(sura, aya));
        }
    }
    return records;
}

TEST(StandardNumbering, OnlyTheStandardShapeHasIt) {
    EXPECT_TRUE(has_standard_numbering(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE)));
    // These records have no text, so passing shows that the numbers alone decide.
    EXPECT_TRUE(has_standard_numbering(standard_records()));

    struct Case {
        const char* what;
        std::function<void(RecordList&)> change;
    };
    const Case cases[] = {
        {"empty",
         [](RecordList& r) {
             r.clear();
         }},
        {"the last verse missing",
         [](RecordList& r) {
             r.pop_back();
         }},
        {"a verse missing inside",
         [](RecordList& r) {
             // Sura 1 fills indexes 0 to 6, so index 10 is 2:4 and the gap lies inside a sura.
             r.erase(r.begin() + 10);
         }},
        {"one verse more",
         [](RecordList& r) {
             r.push_back(numbered(114, 7));
         }},
        {"a sura 115",
         [](RecordList& r) {
             r.push_back(numbered(115, 1));
         }},
        {"two verses swapped",
         [](RecordList& r) {
             // Exchanges 2:14 and 2:15. The number of records stays right, so only a check of
             // their order notices.
             std::swap(r[20], r[21]);
         }},
        {"a verse repeated",
         [](RecordList& r) {
             // Puts a second copy of 1:4 directly before the first.
             r.insert(r.begin() + 3, r[3]);
         }},
        {"sura 0 first",
         [](RecordList& r) {
             r.insert(r.begin(), numbered(0, 1));
         }},
        {"a verse moved into the next sura",
         [](RecordList& r) {
             // Index 6 is 1:7 and becomes 2:0, just ahead of 2:1. The count and the ascending
             // order both survive, so each sura's own range has to be checked.
             r[6].sura_index = 2;
             r[6].aya_index = 0;
         }},
        {"only Al-Fatihah",
         [](RecordList& r) {
             // Keeps exactly the seven verses of sura 1: a correct beginning is not enough, the
             // numbering must be complete.
             r.resize(7);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh list, so one change never carries over into the next.
        RecordList records = standard_records();
        c.change(records);
        EXPECT_FALSE(has_standard_numbering(records)) << c.what;
    }
    EXPECT_FALSE(has_standard_numbering(
        load_quran_xml(std::string(TAVRILO_TEST_DATA_DIR) + "/verse_data/two_suras.xml")));
}

} // namespace
} // namespace tavrilo
