// The hits grouped by sura and by juz: which entries there are, in which
// order, and that they add up to the totals of the hits.
#include "search/hit_spread.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

struct Verse {
    std::int64_t sura;
    std::int64_t aya;
    std::size_t arabic;
    std::size_t indonesia;
};

// Hits over records of their own, one per verse given.
HitList hits_of(const std::vector<Verse>& verses) {
    auto records = std::make_shared<RecordList>();
    for (const Verse& v : verses) {
        AyaRecord& record = records->emplace_back();
        record.sura_index = v.sura;
        record.sura_name = "Surah " + std::to_string(v.sura);
        record.aya_index = v.aya;
    }
    const SharedRecords shared = records;
    HitList hits;
    for (std::size_t i = 0; i < verses.size(); ++i) {
        hits.push_back({share_record(shared, i), verses[i].arabic, verses[i].indonesia});
    }
    return hits;
}

SpreadCounts totals(const HitList& hits) {
    SpreadCounts all;
    for (const SearchHit& hit : hits) {
        all.add(hit);
    }
    return all;
}

TEST(HitSpread, BySuraInTheOrderTheSurasFirstAppear) {
    // A file that puts sura 3 first and holds sura 2 in two places; a
    // verse shown by reference has no occurrences and still counts.
    const HitList hits =
        hits_of({{3, 1, 1, 0}, {2, 5, 0, 2}, {3, 2, 2, 1}, {2, 9, 0, 0}, {0, 4, 1, 1}});
    const std::vector<SuraSpread> spread = spread_by_sura(hits);
    ASSERT_EQ(spread.size(), 3U);
    EXPECT_EQ(spread[0].sura_index, 3);
    EXPECT_EQ(spread[0].sura_name, "Surah 3");
    EXPECT_EQ(spread[0].counts.verses, 2U);
    EXPECT_EQ(spread[0].counts.arabic, 3U);
    EXPECT_EQ(spread[0].counts.indonesia, 1U);
    EXPECT_EQ(spread[1].sura_index, 2);
    EXPECT_EQ(spread[1].counts.verses, 2U);
    EXPECT_EQ(spread[1].counts.arabic, 0U);
    EXPECT_EQ(spread[1].counts.indonesia, 2U);
    EXPECT_EQ(spread[2].sura_index, 0);
    EXPECT_EQ(spread[2].counts.verses, 1U);
    EXPECT_TRUE(spread_by_sura({}).empty());
}

TEST(HitSpread, ByJuzAcrossTheBoundaries) {
    const HitList hits = hits_of({{1, 1, 1, 1},
                                  {2, 141, 2, 0},
                                  {2, 142, 0, 3},
                                  {77, 50, 1, 0},
                                  {78, 1, 0, 0},
                                  {114, 6, 4, 4},
                                  // Outside the numbering: in no juz.
                                  {115, 1, 9, 9}});
    const std::vector<JuzSpread> spread = spread_by_juz(hits);
    ASSERT_EQ(spread.size(), 4U);
    EXPECT_EQ(spread[0].juz, 1);
    EXPECT_EQ(spread[0].counts.verses, 2U);
    EXPECT_EQ(spread[0].counts.arabic, 3U);
    EXPECT_EQ(spread[0].counts.indonesia, 1U);
    EXPECT_EQ(spread[1].juz, 2);
    EXPECT_EQ(spread[1].counts.indonesia, 3U);
    EXPECT_EQ(spread[2].juz, 29);
    EXPECT_EQ(spread[3].juz, 30);
    EXPECT_EQ(spread[3].counts.verses, 2U);
    EXPECT_EQ(spread[3].counts.arabic, 4U);
    EXPECT_TRUE(spread_by_juz({}).empty());
}

TEST(HitSpread, BothAddUpToTheTotalsOfTheHits) {
    std::vector<Verse> verses;
    for (std::int64_t sura = 1; sura <= 114; sura += 7) {
        for (std::int64_t aya = 1; aya <= 3; ++aya) {
            verses.push_back(
                {sura, aya, static_cast<std::size_t>(sura % 3), static_cast<std::size_t>(aya)});
        }
    }
    const HitList hits = hits_of(verses);
    const SpreadCounts all = totals(hits);
    SpreadCounts by_sura;
    for (const SuraSpread& entry : spread_by_sura(hits)) {
        EXPECT_GT(entry.counts.verses, 0U);
        by_sura.verses += entry.counts.verses;
        by_sura.arabic += entry.counts.arabic;
        by_sura.indonesia += entry.counts.indonesia;
    }
    SpreadCounts by_juz;
    for (const JuzSpread& entry : spread_by_juz(hits)) {
        EXPECT_GT(entry.counts.verses, 0U);
        by_juz.verses += entry.counts.verses;
        by_juz.arabic += entry.counts.arabic;
        by_juz.indonesia += entry.counts.indonesia;
    }
    for (const SpreadCounts& sum : {by_sura, by_juz}) {
        EXPECT_EQ(sum.verses, all.verses);
        EXPECT_EQ(sum.arabic, all.arabic);
        EXPECT_EQ(sum.indonesia, all.indonesia);
    }
}

} // namespace
} // namespace tavrilo
