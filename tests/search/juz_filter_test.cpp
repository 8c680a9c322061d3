// The juz field of the verse filter over the bundled data: alone and with a
// sura it admits exactly the verses of both, and it changes no count.
#include "search/verse_search.h"
#include "verse_data/quran_xml.h"
#include "verse_data/standard_numbering.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace tavrilo {
namespace {

const SharedRecords& bundled() {
    static const SharedRecords records =
        std::make_shared<const RecordList>(load_quran_xml(TAVRILO_BUNDLED_DATA_FILE));
    return records;
}

HitList search(std::string_view text, MatchMode mode, VerseFilter filter) {
    return find_hits(bundled(), SearchQuery(text, {}, mode, true, filter));
}

TEST(JuzFilter, AdmitsTheVersesOfTheJuzAndTheSuraTogether) {
    struct Case {
        const char* query;
        MatchMode mode;
        std::optional<std::int64_t> sura;
        std::optional<int> juz;
    };
    const Case cases[] = {
        {"rahmat", MatchMode::whole_word, std::nullopt, 30},
        {"rahmat", MatchMode::whole_word, std::nullopt, 1},
        {"yang", MatchMode::contains, std::nullopt, 2},
        {"yang", MatchMode::contains, 2, 1},
        {"yang", MatchMode::contains, 2, 3},
        {"yang", MatchMode::contains, 3, 3},
        {"yang", MatchMode::contains, 78, 30},
        {"Allah", MatchMode::whole_word, 2, 30},
        {"Allah", MatchMode::whole_word, 114, 29},
    };
    for (const Case& c : cases) {
        const HitList all = search(c.query, c.mode, {});
        HitList expected;
        for (const SearchHit& hit : all) {
            const AyaRecord& r = *hit.record;
            if ((!c.sura || r.sura_index == *c.sura) &&
                (!c.juz || juz_of(r.sura_index, r.aya_index) == *c.juz)) {
                expected.push_back(hit);
            }
        }
        const HitList filtered = search(c.query, c.mode, {.sura = c.sura, .juz = c.juz});
        const std::string what = std::string(c.query) + " sura " +
                                 std::to_string(c.sura.value_or(0)) + " juz " +
                                 std::to_string(c.juz.value_or(0));
        ASSERT_EQ(filtered.size(), expected.size()) << what;
        for (std::size_t i = 0; i < filtered.size(); ++i) {
            EXPECT_EQ(filtered[i].record, expected[i].record) << what;
            EXPECT_EQ(filtered[i].arabic_count, expected[i].arabic_count) << what;
            EXPECT_EQ(filtered[i].indonesia_count, expected[i].indonesia_count) << what;
        }
        // Sura 2 has no verse in juz 30, sura 114 none in juz 29.
        EXPECT_EQ(filtered.empty(), c.sura && c.juz && !juz_meets_sura(*c.juz, *c.sura)) << what;
    }
}

TEST(JuzFilter, OneJuzHoldsItsVersesOnly) {
    // Every translation holds the letter a: juz 2 is 2:142 to 2:252.
    const HitList hits = search("a", MatchMode::contains, {.juz = 2});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().record->sura_index, 2);
    EXPECT_EQ(hits.front().record->aya_index, 142);
    EXPECT_EQ(hits.back().record->sura_index, 2);
    EXPECT_EQ(hits.back().record->aya_index, 252);
    EXPECT_EQ(hits.size(), 111U);
}

} // namespace
} // namespace tavrilo
