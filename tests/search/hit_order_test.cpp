/*
 * Checks the order in which hits are listed for each sort key. The tests build small hit lists
 * from bare verse values and compare the result of hit_order() with a list of indexes into the
 * unsorted hits. They also check which keys start descending and that no hits give an empty order.
 */
#include "search/hit_order.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

using Order = std::vector<std::size_t>;

struct Verse {
    std::int64_t sura;
    std::int64_t aya;
    std::size_t arabic;
    std::size_t indonesia;
    std::string translation;
};

// The list is filled completely before the first record is shared, because a growing vector may
// move its elements.
HitList hits_of(const std::vector<Verse>& verses) {
    auto records = std::make_shared<RecordList>();
    for (const Verse& verse : verses) {
        records->push_back({verse.sura, "Surah", verse.aya, "", verse.translation, ""});
    }
    const SharedRecords shared = records;
    HitList hits;
    for (std::size_t at = 0; at < verses.size(); ++at) {
        hits.push_back({share_record(shared, at), verses[at].arabic, verses[at].indonesia});
    }
    return hits;
}

TEST(HitOrder, SortsByEachColumnWithTiesInFileOrder) {
    // The hits have repeated suras, ayas and counts on purpose, so that ties occur. The expected
    // orders below are indexes into this list, counted from 0.
    const HitList hits = hits_of({
        {2, 7, 1, 0, "yang"},
        {10, 3, 3, 2, "Zaitun"},
        {2, 255, 1, 2, "ayat"},
        {9, 3, 2, 0, "Ayat"},
        {114, 1, 0, 2, "éngkau"},
    });
    // Descending turns the key round but not the ties: by sura it gives 114, 10, 9 and then the
    // two hits of sura 2 as 0, 2, still in file order. Sorting by translation gives ayat, Ayat,
    // éngkau, yang, Zaitun, where a comparison of bytes would put both capitals first and the
    // accented word last.
    const struct {
        HitOrderKey key;
        bool descending;
        Order order;
    } cases[] = {
        {HitOrderKey::position, false, {0, 1, 2, 3, 4}},
        {HitOrderKey::position, true, {4, 3, 2, 1, 0}},
        // By number, not by text: 9 and 10 before 114.
        {HitOrderKey::sura, false, {0, 2, 3, 1, 4}},
        {HitOrderKey::sura, true, {4, 1, 3, 0, 2}},
        {HitOrderKey::aya, false, {4, 1, 3, 0, 2}},
        {HitOrderKey::arabic_count, true, {1, 3, 0, 2, 4}},
        {HitOrderKey::arabic_count, false, {4, 0, 2, 3, 1}},
        {HitOrderKey::indonesia_count, true, {1, 2, 4, 0, 3}},
        // Alphabetical, letter case and accents second.
        {HitOrderKey::translation, false, {2, 3, 4, 0, 1}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(hit_order(hits, test.key, test.descending), test.order)
            << static_cast<int>(test.key) << (test.descending ? " descending" : " ascending");
    }
}

// The two counts start with the largest number, the other four keys with the smallest or first.
TEST(HitOrder, TheCountsStartWithTheMost) {
    EXPECT_TRUE(starts_descending(HitOrderKey::arabic_count));
    EXPECT_TRUE(starts_descending(HitOrderKey::indonesia_count));
    for (const HitOrderKey key :
         {HitOrderKey::position, HitOrderKey::sura, HitOrderKey::aya, HitOrderKey::translation}) {
        EXPECT_FALSE(starts_descending(key));
    }
    EXPECT_TRUE(hit_order({}, HitOrderKey::translation, false).empty());
}

} // namespace
} // namespace tavrilo
