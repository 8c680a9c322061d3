/*
 * Builds the bars of the spread from a hit list, through one of three builders chosen by axis and
 * numbering. With the standard numbering the full row of bars is laid out first with zero counts,
 * and the counts of the suras or juz that were hit are then copied into their places. Without it
 * the bars come straight from the entries of the hits, so their positions say nothing about the
 * sura index, and callers must go by `key`.
 */
#include "search_window/widgets/spread/spread_bars.h"

#include "search_window/texts/utf8_qstring.h"
#include "verse_data/standard_numbering.h"

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

QString sura_bar_name(std::int64_t index, const QString& name) {
    if (name.isEmpty()) {
        return u"Surah "_s % QString::number(index);
    }
    return QString::number(index) % u". " % name;
}

std::vector<SpreadBar> standard_sura_bars(const HitList& hits,
                                          const std::vector<std::string>& sura_names) {
    std::vector<SpreadBar> bars(STANDARD_SURA_COUNT);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i + 1);
        bars[i].key = index;
        bars[i].label = QString::number(index);
        // A sura past the end of `sura_names` gets an empty name, which turns into "Surah 5"
        // rather than "5. " and nothing after it.
        bars[i].name =
            sura_bar_name(index, i < sura_names.size() ? to_qstring(sura_names[i]) : QString());
        bars[i].kind = standard_sura(index)->kind;
    }
    for (const SuraSpread& entry : spread_by_sura(hits)) {
        // Sura indexes start at 1 and positions at 0. An entry outside the standard range has no
        // bar, so its counts are left out.
        if (entry.sura_index >= 1 && entry.sura_index <= static_cast<std::int64_t>(bars.size())) {
            bars[static_cast<std::size_t>(entry.sura_index - 1)].counts = entry.counts;
        }
    }
    return bars;
}

std::vector<SpreadBar> other_sura_bars(const HitList& hits) {
    std::vector<SpreadBar> bars;
    for (const SuraSpread& entry : spread_by_sura(hits)) {
        bars.push_back({entry.sura_index, QString::number(entry.sura_index),
                        sura_bar_name(entry.sura_index, to_qstring(entry.sura_name)), std::nullopt,
                        entry.counts});
    }
    return bars;
}

std::vector<SpreadBar> juz_bars(const HitList& hits) {
    std::vector<SpreadBar> bars(STANDARD_JUZ_COUNT);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto juz = static_cast<std::int64_t>(i + 1);
        bars[i].key = juz;
        bars[i].label = QString::number(juz);
        bars[i].name = u"Juz "_s % QString::number(juz);
    }
    for (const JuzSpread& entry : spread_by_juz(hits)) {
        bars[static_cast<std::size_t>(entry.juz - 1)].counts = entry.counts;
    }
    return bars;
}

} // namespace

std::vector<SpreadBar> spread_bars(const HitList& hits, SpreadAxis axis, bool standard_numbering,
                                   const std::vector<std::string>& sura_names) {
    // Only the standard numbering has juz bars; an empty result here makes an empty chart and
    // table.
    if (axis == SpreadAxis::juz) {
        return standard_numbering ? juz_bars(hits) : std::vector<SpreadBar>{};
    }
    return standard_numbering ? standard_sura_bars(hits, sura_names) : other_sura_bars(hits);
}

} // namespace tavrilo
