// How long the "Sebaran" tab takes to show the hits of a large search: the
// chart of "yang" in containment over both sides (4,570 verses), by sura
// and by juz, drawn on a shown panel as the window draws it after the
// table is filled.

#include "search/verse_search.h"
#include "search_window/widgets/spread/spread_panel.h"
#include "verse_data/quran_xml.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct SpreadSetup {
    tavrilo::HitList hits;
    std::vector<std::string> names;
    std::unique_ptr<tavrilo::SpreadPanel> panel;
};

SpreadSetup& spread_setup() {
    static SpreadSetup setup = [] {
        SpreadSetup made;
        auto records = std::make_shared<const tavrilo::RecordList>(
            tavrilo::load_quran_xml(TAVRILO_BENCH_DATA_FILE));
        for (const tavrilo::AyaRecord& record : *records) {
            if (made.names.size() < static_cast<std::size_t>(record.sura_index)) {
                made.names.push_back(record.sura_name);
            }
        }
        made.hits = tavrilo::find_hits(
            records, tavrilo::SearchQuery("yang", {}, tavrilo::MatchMode::contains, true, {}));
        made.panel = std::make_unique<tavrilo::SpreadPanel>();
        made.panel->resize(1200, 420);
        made.panel->show();
        QApplication::processEvents();
        return made;
    }();
    return setup;
}

// The bars made, the chart laid out and painted: what the tab waits for.
void draw_spread(benchmark::State& state, int axis) {
    SpreadSetup& setup = spread_setup();
    setup.panel->findChild<QComboBox*>(u"spread_axis_combo"_s)->setCurrentIndex(axis);
    for (auto _ : state) {
        setup.panel->show_hits(setup.hits, true, setup.names);
        setup.panel->repaint();
        QApplication::processEvents();
    }
    state.counters["hits"] = static_cast<double>(setup.hits.size());
}

void BM_SpreadChartBySura(benchmark::State& state) {
    draw_spread(state, 0);
}
BENCHMARK(BM_SpreadChartBySura)->Unit(benchmark::kMillisecond);

void BM_SpreadChartByJuz(benchmark::State& state) {
    draw_spread(state, 1);
}
BENCHMARK(BM_SpreadChartByJuz)->Unit(benchmark::kMillisecond);

} // namespace
