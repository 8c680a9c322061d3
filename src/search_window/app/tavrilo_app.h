#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "search_window/app/background_load.h"
#include "search_window/app/state_binding.h"
#include "search_window/dialogs/user_dialogs.h"
#include "search_window/widgets/spread/spread_bars.h"
#include "suggest/index/suggestion_index_in_background.h"
#include "suggest/suggestions.h"
#include "text_matching/text_spans.h"
#include "verse_data/aya_record.h"

#include <QMainWindow>
#include <QObject>
#include <QProperty>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QTabBar;

namespace tavrilo {

class ResultsTable;
class SpreadPanel;
class SuggestionLine;
class TextArea;

// The application window. Its public slots are the commands the menu, the
// buttons and the keys give; everything else is a step of those commands.
// The widgets carry object names, by which the style sheet and the tests
// find them.
class TavriloApp final : public QMainWindow {
    Q_OBJECT

public:
    TavriloApp();
    // For tests: every message box and file dialog goes to `dialogs`.
    explicit TavriloApp(std::unique_ptr<UserDialogs> dialogs);

    // The verses of the file loaded last, never null; an empty list at start.
    [[nodiscard]] const SharedRecords& loaded_records() const { return records; }
    // Whether a load started by load_xml has not yet given its outcome.
    [[nodiscard]] bool loading() const { return loader.busy(); }

public slots:
    // Reads the verses of the file at `path` in place of those loaded; a
    // file that cannot be read is reported and changes nothing. The file is
    // parsed on a worker: this returns at once, the status line says
    // "Memuat {file}…" and the cursor is busy until the outcome is shown.
    void load_xml(const QString& path);
    // File > Buka XML...: asks for a file and loads it.
    void open_xml();
    void search();
    void reset_search();
    void copy_detail();
    void export_csv();
    void show_about();
    // Activating an entry of the suggestion line: a spelling searches for
    // it, a verse is shown alone.
    void activate_suggestion(int position);
    // A bar of the spread chart (or its row) chosen: the current hits'
    // query again, limited to that sura or juz alone, back in the table.
    void choose_spread_bar(tavrilo::SpreadAxis axis, std::int64_t key);
    // "Simpan Grafik...": the chart as PNG or SVG.
    void save_chart();

private:
    void _configure_style();
    void _build_menu();
    // One builder per panel, top to bottom; each ties its widgets to the
    // state and to the commands.
    void _build_ui();
    [[nodiscard]] QWidget* _build_search_box(QWidget* parent);
    [[nodiscard]] QWidget* _build_statistics_panel(QWidget* parent);
    [[nodiscard]] QWidget* _build_result_tabs(QWidget* parent);
    [[nodiscard]] QWidget* _build_split_pane(QWidget* parent);
    [[nodiscard]] QWidget* _build_results_panel(QWidget* parent);
    [[nodiscard]] QWidget* _build_spread_panel(QWidget* parent);
    [[nodiscard]] QWidget* _build_detail_panel(QWidget* parent);
    [[nodiscard]] QWidget* _build_footer(QWidget* parent);
    void _autoload_xml();
    // The rest of a load, on the event loop, once the file has been read.
    void _finish_load(const QString& path, LoadOutcome outcome);
    [[nodiscard]] std::optional<std::int64_t> _sura_filter_index() const;
    [[nodiscard]] std::optional<int> _juz_filter() const;
    // The juz chooser offers the juz only for a file with the standard
    // numbering, and says why not for another.
    void _offer_juz(bool offered);
    // The chart follows the table's hits; drawn when its tab is shown.
    void _refresh_spread();
    // The hits the table shows, in the order of `records`.
    [[nodiscard]] const HitList& _current_hits() const;
    // The detail follows the table: the selected row in full, or a word that
    // there are no rows.
    void _show_selected(QEvent* event = nullptr);
    void _show_rows_changed();
    void _render_detail(const SearchHit& hit);
    void _clear_detail(const QString& message = {});
    // The suggestion line: filled after each search, emptied by a reset and
    // a load.
    void _fill_suggestions(const SearchQuery& query);
    void _clear_suggestions();
    void _show_verse(std::size_t record);
    // Every verse of a juz, as a reference shows its verse.
    void _show_juz(int juz);
    // The index of the loaded records: started by the load on a worker
    // thread, waited for here only if it is not yet done.
    [[nodiscard]] const SuggestionIndex& _suggestion_index();

    SharedRecords records;
    // Whether `records` has the standard numbering, and its sura names in
    // sura order when it has.
    bool standard_numbering = false;
    std::vector<std::string> standard_sura_names;
    // The hits changed since the chart was last drawn.
    bool spread_stale = true;
    // What the suggestion line offers, in its order.
    std::vector<Suggestion> current_suggestions;

    QProperty<QString> query_var;
    QProperty<QString> field_var;
    QProperty<QString> match_var;
    QProperty<bool> ignore_marks_var;
    QProperty<QString> sura_var;
    QProperty<QString> juz_var;
    QProperty<QString> status_var;
    QProperty<QString> stats_var;

    QLineEdit* query_entry = nullptr;
    QComboBox* field_combo = nullptr;
    QComboBox* mode_combo = nullptr;
    QComboBox* sura_combo = nullptr;
    QComboBox* juz_combo = nullptr;
    // "Daftar ayat" and "Sebaran" above the table and the chart.
    QTabBar* results_tabs = nullptr;
    SpreadPanel* spread_panel = nullptr;
    ResultsTable* tree = nullptr;
    QLabel* detail_title = nullptr;
    TextArea* arabic_text = nullptr;
    TextArea* translation_text = nullptr;
    SuggestionLine* suggestion_line = nullptr;

    std::unique_ptr<UserDialogs> dialogs;
    SuggestionIndexInBackground suggestion_index;
    // Context of every connection from a child widget to the window. The
    // members go before the child widgets do, so no signal of a dying child
    // can reach a member that is already gone.
    QObject wiring;
    StateBindings bindings;
    // The status line before the running load said "Memuat ...", for a
    // load that fails.
    QString status_before_load;
    QString loading_status;
    // Last, so that it goes first: a running load is stopped before anything
    // it could report to is gone.
    BackgroundLoad loader;
};

} // namespace tavrilo
