// A data file thirty times the size of the bundled one loads whole and is
// searched whole. How long that takes is measured elsewhere, not here.
#include "large_data_file.h"
#include "search/verse_search.h"
#include "verse_data/quran_xml.h"
#include "verse_data/temp_dir.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavrilo {
namespace {

using testing::MERCY_EVERY;
using testing::TempDir;
using testing::VERSES_PER_SURA;

// A multiple of both constants, which the checks rely on: 200,000 / 2,000 gives 100 full suras,
// and 200,000 / 8 gives 25,000 hits.
constexpr std::size_t VERSES = 200'000;

TEST(LargeDataFile, LoadsAndIsSearchedWhole) {
    const TempDir dir;
    const auto path = dir.write("large.xml", testing::large_data_file(VERSES));
    const auto records = std::make_shared<const RecordList>(load_quran_xml(path));
    ASSERT_EQ(records->size(), VERSES);
    const AyaRecord& last = records->back();
    EXPECT_EQ(last.sura_index, static_cast<std::int64_t>(VERSES / VERSES_PER_SURA));
    EXPECT_EQ(last.aya_index, static_cast<std::int64_t>(VERSES_PER_SURA));
    // The last verse has index 199,999, which leaves 7 when divided by 8, so it is one of the
    // verses without "rahmat".
    EXPECT_EQ(last.translation, "Ayat 200000 tentang manusia");

    struct Search {
        const char* query;
        bool whole_word;
        std::size_t arabic_count;
        std::size_t indonesia_count;
    };
    // "hmat tu" runs across the space in "rahmat Tuhan" and differs from it in case, so it needs
    // the contains mode. The Arabic query lacks the last mark of the word in the file and must
    // still match it as a whole word.
    for (const Search& search : {Search{"rahmat", true, 0, 1}, Search{"hmat tu", false, 0, 1},
                                 Search{"رَحۡمَة", true, 1, 0}}) {
        SCOPED_TRACE(search.query);
        const HitList hits = find_hits(
            records,
            SearchQuery(search.query, {},
                        search.whole_word ? MatchMode::whole_word : MatchMode::contains, true, {}));
        ASSERT_EQ(hits.size(), VERSES / MERCY_EVERY);
        // Addresses are compared, not contents: a hit must point at the record in the loaded list.
        // The last hit is index 200,000 - 8 = 199,992.
        EXPECT_EQ(hits.front().record.get(), &records->front());
        EXPECT_EQ(hits.back().record.get(), &(*records)[VERSES - MERCY_EVERY]);
        EXPECT_EQ(hits.back().arabic_count, search.arabic_count);
        EXPECT_EQ(hits.back().indonesia_count, search.indonesia_count);
    }
}

} // namespace
} // namespace tavrilo
