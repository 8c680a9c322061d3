#pragma once

#include "search/hit_spread.h"
#include "verse_data/standard_numbering_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrilo {

// What the bars of the spread stand for.
enum class SpreadAxis { sura, juz };
// What their height counts: the occurrences per side, stacked, or the verses.
enum class SpreadMeasure { occurrences, verses };

// One bar of the spread chart and one row of its table.
struct SpreadBar {
    std::int64_t key = 0; // the sura index or the juz
    QString label;        // under the bar: "2", "30"
    QString name;         // "2. Al-Baqarah", "Juz 30"
    std::optional<SuraKind> kind;
    SpreadCounts counts;
};

// The bars for `hits`. By sura, a file with the standard numbering gets all
// 114 suras, named by `sura_names` (its names in sura order, or empty), the
// ones without hits at zero; any other file gets one bar per sura with hits,
// in the order of the hits, with no kind. By juz there are always 30 bars;
// asking for them for another file gives none.
[[nodiscard]] std::vector<SpreadBar> spread_bars(const HitList& hits, SpreadAxis axis,
                                                 bool standard_numbering,
                                                 const std::vector<std::string>& sura_names);

} // namespace tavrilo
