#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "search_window/app/background_load.h"
#include "search_window/app/state_binding.h"
#include "search_window/dialogs/user_dialogs.h"
#include "search_window/settings/query_history.h"
#include "search_window/settings/text_scale.h"
#include "search_window/settings/window_settings.h"
#include "search_window/widgets/image_formats_in_background.h"
#include "search_window/widgets/line_heights_in_background.h"
#include "search_window/widgets/spread/spread_bars.h"
#include "suggest/index/suggestion_index_in_background.h"
#include "suggest/suggestions.h"
#include "text_matching/text_spans.h"
#include "verse_data/aya_record.h"
#include "word_forms/found_forms.h"
#include "word_forms/word_families.h"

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
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QCloseEvent;
class QTabBar;

namespace tavrilo {

class HistoryEntry;
class ResultsTable;
class SpreadPanel;
class SuggestionLine;
class TextArea;
class WeightedSplitter;

// Whether the window reads the default data file as it opens.
enum class StartupLoad : std::uint8_t { default_file, none };

// The application window. Its public slots are the commands the menu, the
// buttons and the keys give; everything else is a step of those commands.
// The widgets carry object names, by which the style sheet and the tests
// find them.
class TavriloApp final : public QMainWindow {
    Q_OBJECT

public:
    // Remembers its settings in the user's configuration folder.
    TavriloApp();
    // For tests: every message box and file dialog goes to `dialogs`; the
    // settings are those of `settings`, or none remembered at all; without
    // the start-up load the window waits for load_xml.
    explicit TavriloApp(std::unique_ptr<UserDialogs> dialogs,
                        std::optional<SettingsStore> settings = std::nullopt,
                        StartupLoad startup_load = StartupLoad::default_file);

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
    // Tampilan: the verse texts a step larger or smaller, or normal again;
    // the query history emptied.
    void enlarge_text();
    void shrink_text();
    void reset_text_size();
    void clear_query_history();
    // Reading on from the verse shown: the verse before or after it in its
    // file, its whole sura as the result list, and back to the search.
    void show_previous_verse();
    void show_next_verse();
    void read_sura();
    void return_to_results();

    // A bar of the spread chart (or its row) chosen: the current hits'
    // query again, limited to that sura or juz alone, back in the table.
    void choose_spread_bar(tavrilo::SpreadAxis axis, std::int64_t key);
    // "Simpan Grafik...": the chart as PNG or SVG.
    void save_chart();

protected:
    void closeEvent(QCloseEvent* event) override;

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
    // The two panes of the split pane, each filling its frame.
    void _build_results_panel(QFrame* results_frame);
    void _build_detail_panel(QFrame* detail_frame);
    [[nodiscard]] QWidget* _build_footer(QWidget* parent);
    // The lines whose height the statistics and suggestion lines keep for
    // Arabic texts, measured on a worker while the panels are built unless
    // `stored` knows their heights under the same conditions.
    [[nodiscard]] static std::vector<LineSample> _arabic_line_samples();
    void _start_line_heights(const std::optional<WindowSettings>& stored);
    // Gives the two lines their heights (line_heights) and stores them or
    // checks them once the window has been painted.
    void _keep_line_heights();
    void _apply_line_heights();
    void _store_line_heights() const;
    // Starts reading the default data file at once; what the start has to
    // tell (no file found, a copy left by a killed export) is shown from
    // the event loop.
    void _autoload_xml();
    // The rest of a load, on the event loop, once the file has been read.
    void _finish_load(const QString& path, LoadOutcome outcome);
    [[nodiscard]] std::optional<std::int64_t> _sura_filter_index() const;
    [[nodiscard]] std::optional<int> _juz_filter() const;
    // The juz chooser offers the juz only for a file with the standard
    // numbering, and says why not for another.
    void _offer_juz(bool offered);
    // The chart and its table, made on first use.
    [[nodiscard]] SpreadPanel& _spread_panel();
    // The chart follows the table's hits; drawn when its tab is shown.
    void _refresh_spread();
    // The hits the table shows, in the order of `records`.
    [[nodiscard]] const HitList& _current_hits() const;
    // The detail follows the table: the selected row in full, or a word that
    // there are no rows.
    void _show_selected(QEvent* event = nullptr);
    void _show_rows_changed();
    // `matched`: the hit's matches are marked; a verse read on to has none.
    void _render_detail(const SearchHit& hit, bool matched = true);
    void _clear_detail(const QString& message = {});
    // The suggestion line: filled after each search, emptied by a reset and
    // a load.
    // The suggestion line after a search of `query`: the forms it found, or
    // `suggestions` (or, without them, those of the query) after `note`.
    void _fill_suggestions(const SearchQuery& query,
                           std::optional<std::vector<Suggestion>> suggestions = std::nullopt,
                           const QString& note = {});
    void _clear_suggestions();
    // The verses of a reference, alone, with nothing counted in them.
    void _show_verses(const std::vector<VerseSpan>& spans);
    // The search of `raw_query` (not empty) with the settings as they are
    // now: the hits, the lines and the suggestions.
    void _run_search(const QString& raw_query);
    // After a change of a setting: the query of the current hits again.
    void _rerun_search();
    void _set_text_scale(TextScale scale);
    void _restore_settings(const WindowSettings& settings);
    void _save_settings() const;
    // The detail shows the verse at `position` of `verses` with `hit`'s counts.
    void _render_verse(const SharedRecords& verses, std::size_t position);
    void _step_verse(std::int64_t step);
    void _update_reading_controls();
    // Every verse of a juz, as a reference shows its verse.
    void _show_juz(int juz);
    // The index of the loaded records: started by the load on a worker
    // thread, waited for here only if it is not yet done.
    [[nodiscard]] const SuggestionIndex& _suggestion_index();
    // The word families of the loaded records, built after the index on its
    // worker; a wait of more than a moment says so in the statistics line.
    [[nodiscard]] std::shared_ptr<const WordFamilies> _word_families();
    // The line after a search by word forms: the forms found, or nothing.
    [[nodiscard]] bool _fill_found_forms(const SearchQuery& query);

    // Started first, so that they have the whole building of the window.
    ImageFormatsInBackground image_formats;
    std::optional<LineHeightsInBackground> arabic_heights;
    std::vector<LineSample> line_samples;
    // What the heights were measured under (measuring_conditions).
    QString line_conditions;
    std::vector<int> line_heights;
    // Whether line_heights came from an earlier start.
    bool line_heights_remembered = false;
    SharedRecords records;
    // The raw query of the hits shown, when they were found by a search: a
    // change of a setting searches for it again. Empty before the first
    // search, after a reset or a load and while verses are shown, not found.
    QString live_query;
    // The list the hits shown are of: `records` when they were found, or a
    // list loaded before.
    SharedRecords hits_verses;
    // The verse the detail shows, and its list and place there when known.
    std::shared_ptr<const AyaRecord> shown_record;
    SharedRecords shown_verses;
    std::optional<std::size_t> shown_position;
    // The search to go back to from a sura being read.
    struct SavedResults {
        HitList hits;
        SearchQuery query;
        SharedRecords verses;
        QString live_query;
        QString statistics;
        QString status;
        std::optional<std::size_t> selected;
    };
    std::optional<SavedResults> saved_results;
    std::optional<SettingsStore> settings_store;
    QueryHistory query_history;
    TextScale text_scale;
    // What the suggestion line offers, in its order: the forms a search by
    // word forms found, or else the search by every form first (when it
    // finds more verses) and then the suggestions.
    std::vector<FoundForm> current_forms;
    bool forms_offered = false;
    // Whether `records` has the standard numbering, and its sura names in
    // sura order when it has.
    bool standard_numbering = false;
    std::vector<std::string> standard_sura_names;
    // The hits changed since the chart was last drawn.
    bool spread_stale = true;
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
    // Null until the "Sebaran" tab is first shown.
    SpreadPanel* spread_panel = nullptr;
    ResultsTable* tree = nullptr;
    QLabel* detail_title = nullptr;
    TextArea* arabic_text = nullptr;
    TextArea* translation_text = nullptr;
    SuggestionLine* suggestion_line = nullptr;
    HistoryEntry* history_entry = nullptr;
    QPushButton* copy_button = nullptr;
    QPushButton* previous_button = nullptr;
    QPushButton* next_button = nullptr;
    QPushButton* read_sura_button = nullptr;
    QPushButton* back_link = nullptr;
    WeightedSplitter* paned = nullptr;

    std::unique_ptr<UserDialogs> dialogs;
    SuggestionIndexInBackground suggestion_index;
    // Where the index of the loaded records is read from, if their cache holds it.
    SuggestionIndexInBackground::IndexSource suggestion_index_source;
    // Context of every connection from a child widget to the window. The
    // members go before the child widgets do, so no signal of a dying child
    // can reach a member that is already gone.
    QObject wiring;
    // Remembered heights measured again; after `wiring`, which its worker
    // reports to, so that it is stopped first.
    std::optional<LineHeightsInBackground> checked_heights;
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
