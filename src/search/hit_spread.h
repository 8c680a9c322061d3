#pragma once

#include "search/search_hit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrilo {

// How many hits fall into one sura or juz, and their occurrences per side. A
// verse shown without a count (a reference, a whole sura) counts as a verse
// with no occurrences.
struct SpreadCounts {
    std::size_t verses = 0;
    std::size_t arabic = 0;
    std::size_t indonesia = 0;

    void add(const SearchHit& hit) {
        ++verses;
        arabic += hit.arabic_count;
        indonesia += hit.indonesia_count;
    }
};

struct SuraSpread {
    std::int64_t sura_index = 0;
    std::string sura_name; // of the first hit in the sura
    SpreadCounts counts;
};

struct JuzSpread {
    int juz = 0;
    SpreadCounts counts;
};

// The hits grouped by sura index, one entry per sura with at least one hit,
// in the order in which the suras first appear among the hits (file order;
// ascending for a standard file).
[[nodiscard]] std::vector<SuraSpread> spread_by_sura(const HitList& hits);

// The hits grouped by juz of the standard numbering, one entry per juz with
// at least one hit, juz 1 first. Only meaningful for hits of a file with the
// standard numbering; a verse outside it falls into no juz and is left out.
[[nodiscard]] std::vector<JuzSpread> spread_by_juz(const HitList& hits);

} // namespace tavrilo
