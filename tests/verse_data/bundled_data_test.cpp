#include "verse_data/quran_xml.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>

namespace tavrilo {
namespace {

TEST(BundledData, HoldsTheWholeQuranWithItsTranslation) {
    const RecordList records = load_quran_xml(TAVRILO_BUNDLED_DATA_FILE);
    ASSERT_EQ(records.size(), 6236U);

    std::set<std::int64_t> suras;
    std::size_t with_bismillah = 0;
    for (const AyaRecord& r : records) {
        suras.insert(r.sura_index);
        EXPECT_FALSE(r.arabic.empty()) << r.sura_index << ':' << r.aya_index;
        EXPECT_FALSE(r.translation.empty()) << r.sura_index << ':' << r.aya_index;
        EXPECT_FALSE(r.sura_name.empty()) << r.sura_index << ':' << r.aya_index;
        if (!r.bismillah.empty()) {
            EXPECT_EQ(r.aya_index, 1) << r.sura_index;
            ++with_bismillah;
        }
    }
    EXPECT_EQ(suras.size(), 114U);
    EXPECT_EQ(*suras.begin(), 1);
    EXPECT_EQ(*suras.rbegin(), 114);
    // Every sura but Al-Fatihah, whose first verse is the bismillah, and At-Taubah.
    EXPECT_EQ(with_bismillah, 112U);

    EXPECT_EQ(records.front().sura_name, "Al-Fatihah");
    EXPECT_EQ(records.back().sura_index, 114);
    EXPECT_EQ(records.back().aya_index, 6);
}

} // namespace
} // namespace tavrilo
