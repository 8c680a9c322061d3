/*
 * Groups hits into totals per sura or per juz, in one pass over the hits each. Suras get entries
 * as they turn up, while juz are counted in a fixed table first.
 */
#include "search/hit_spread.h"

#include "verse_data/standard_numbering.h"

#include <array>
#include <unordered_map>

namespace tavrilo {

std::vector<SuraSpread> spread_by_sura(const HitList& hits) {
    std::vector<SuraSpread> spread;
    // A file may hold a sura index in two places; both go into one entry.
    std::unordered_map<std::int64_t, std::size_t> position;
    for (const SearchHit& hit : hits) {
        const AyaRecord& record = *hit.record;
        // The map holds indexes, which stay valid when the vector grows. For suras 2, 3, 2 the
        // third hit finds index 0 again, giving two entries.
        auto [found, added] = position.try_emplace(record.sura_index, spread.size());
        if (added) {
            spread.push_back({record.sura_index, record.sura_name, {}});
        }
        spread[found->second].counts.add(hit);
    }
    return spread;
}

std::vector<JuzSpread> spread_by_juz(const HitList& hits) {
    std::array<SpreadCounts, STANDARD_JUZ_COUNT> counts{};
    for (const SearchHit& hit : hits) {
        // Juz 1 goes to slot 0; the test keeps the index from wrapping below zero.
        if (const int juz = juz_of(hit.record->sura_index, hit.record->aya_index); juz > 0) {
            counts[static_cast<std::size_t>(juz - 1)].add(hit);
        }
    }
    std::vector<JuzSpread> spread;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i].verses > 0) {
            spread.push_back({static_cast<int>(i + 1), counts[i]});
        }
    }
    return spread;
}

} // namespace tavrilo
