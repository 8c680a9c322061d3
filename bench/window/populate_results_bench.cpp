// How long the results table takes to refill when every verse of the
// bundled data is a hit, the largest refill a search can cause.

#include "search_window/app/tavrilo_app.h"
#include "search_window/dialogs/user_dialogs.h"
#include "search_window/theme/application_setup.h"
#include "search_window/widgets/results_table.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Notes a box instead of showing it: a modal box would stop the benchmark.
class NotedDialogs final : public tavrilo::UserDialogs {
public:
    explicit NotedDialogs(QString& last_box)
        : last_box(last_box) {}
    void information(QWidget*, const QString&, const QString& text) override { last_box = text; }
    void warning(QWidget*, const QString&, const QString& text) override { last_box = text; }
    void error(QWidget*, const QString&, const QString& text) override { last_box = text; }
    std::optional<QString> open_file(QWidget*, const tavrilo::FileRequest&) override { return {}; }
    std::optional<QString> save_file(QWidget*, const tavrilo::FileRequest&) override { return {}; }

private:
    QString& last_box;
};

struct Setup {
    std::unique_ptr<tavrilo::TavriloApp> window;
    tavrilo::ResultsTable* table = nullptr;
    tavrilo::HitList every_verse;
    QString failure;
};

// The window is made on first use and destroyed in main while the
// application still exists: a widget left to the exit handlers would
// outlive it and crash the program's end.
std::optional<Setup> made_setup;

// One window, shown and styled as the program shows it, holding every verse
// of the bundled data as a hit.
Setup& window_with_every_verse() {
    if (made_setup) {
        return *made_setup;
    }
    // Made in place: the dialogs hold a reference to its failure text.
    Setup& made = made_setup.emplace();
    made.window = std::make_unique<tavrilo::TavriloApp>(
        std::make_unique<NotedDialogs>(made.failure), std::nullopt, tavrilo::StartupLoad::none);
    made.window->load_xml(QStringLiteral(TAVRILO_BENCH_DATA_FILE));
    // The file is read on a worker; its end comes as an event.
    while (made.window->loading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    made.table = made.window->findChild<tavrilo::ResultsTable*>(u"tree"_s);
    const tavrilo::SharedRecords& records = made.window->loaded_records();
    for (std::size_t i = 0; i < records->size(); ++i) {
        made.every_verse.push_back({tavrilo::share_record(records, i), 1, 1});
    }
    made.window->show();
    QApplication::processEvents();
    return made;
}

// The table takes a fresh list each time, as after a search; the rows on
// screen show their matches of this search in bold. The selection of the
// first row shows it in the detail, as a search does.
void refill(Setup& setup) {
    setup.table->show_hits(setup.every_verse,
                           {"yang", {true, true}, tavrilo::MatchMode::whole_word, true, {}});
}

void BM_PopulateResultsEveryVerse(benchmark::State& state) {
    Setup& setup = window_with_every_verse();
    if (!setup.failure.isEmpty()) {
        state.SkipWithError(setup.failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        refill(setup);
    }
    state.counters["rows"] = setup.table->model()->rowCount();
}
BENCHMARK(BM_PopulateResultsEveryVerse)->Unit(benchmark::kMillisecond);

// The refill followed by the event loop's turn, where the table is laid out
// and painted: what the user waits for before the window responds.
void BM_PopulateResultsEveryVerseAndPaint(benchmark::State& state) {
    Setup& setup = window_with_every_verse();
    if (!setup.failure.isEmpty()) {
        state.SkipWithError(setup.failure.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        refill(setup);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PopulateResultsEveryVerseAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavrilo::prepare_application(app);
    benchmark::RunSpecifiedBenchmarks();
    made_setup.reset();
    benchmark::Shutdown();
    return 0;
}
