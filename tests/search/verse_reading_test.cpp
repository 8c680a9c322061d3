/*
 * Checks stepping from verse to verse, finding a record's position in its list and collecting one
 * sura as hits. Every test builds its own six-verse list. The expected numbers are positions in
 * that list, counted from 0, so position 2 is verse 2:1.
 */
#include "search/verse_reading.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavrilo {
namespace {

SharedRecords three_suras() {
    auto records = std::make_shared<RecordList>();
    for (const auto& [sura, aya] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}}) {
        records->push_back({sura, "Surah", aya, "arabic", "terjemahan", ""});
    }
    return records;
}

TEST(VerseReading, StepsThroughTheVersesInFileOrder) {
    const SharedRecords records = three_suras();
    EXPECT_EQ(verse_beside(*records, 0, 1), 1U);
    // Across the end of a sura, as the file runs on.
    EXPECT_EQ(verse_beside(*records, 1, 1), 2U);
    EXPECT_EQ(verse_beside(*records, 2, -1), 1U);
    EXPECT_EQ(verse_beside(*records, 0, -1), std::nullopt);
    EXPECT_EQ(verse_beside(*records, 5, 1), std::nullopt);
    EXPECT_EQ(verse_beside(*records, 6, -1), std::nullopt);
}

TEST(VerseReading, FindsARecordOnlyInItsOwnList) {
    const SharedRecords records = three_suras();
    const SharedRecords other = three_suras();
    EXPECT_EQ(record_position(records, &(*records)[4]), 4U);
    // Both lists hold equal values, so comparing contents would give position 4 here; the record's
    // address decides.
    EXPECT_EQ(record_position(records, &(*other)[4]), std::nullopt);
    EXPECT_EQ(record_position(records, nullptr), std::nullopt);
    EXPECT_EQ(record_position(std::make_shared<RecordList>(), &(*records)[0]), std::nullopt);
}

TEST(VerseReading, GivesAWholeSuraAsHitsThatCountNothing) {
    const SharedRecords records = three_suras();
    const HitList sura = sura_verses(records, 2);
    ASSERT_EQ(sura.size(), 3U);
    for (std::size_t at = 0; at < sura.size(); ++at) {
        // Sura 2 begins at position 2, so its hits must point to the very records at 2, 3 and 4.
        EXPECT_EQ(sura[at].record.get(), &(*records)[2 + at]);
        EXPECT_EQ(sura[at].total_count(), 0U);
    }
    EXPECT_TRUE(sura_verses(records, 7).empty());
}

} // namespace
} // namespace tavrilo
