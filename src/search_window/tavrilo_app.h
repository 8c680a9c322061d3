#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "search_window/state_binding.h"
#include "search_window/user_dialogs.h"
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
#include <vector>

class QCheckBox;
class QComboBox;
class QEvent;
class QLineEdit;
class QTreeWidget;
class QLabel;

namespace tavrilo {

class SuggestionLine;
class TextArea;

// The application window. Its methods are the commands and event handlers
// of the window; steps used only inside it begin with an underscore. All of
// it is public so that tests and benchmarks can drive each step directly.
class TavriloApp final : public QMainWindow {
    Q_OBJECT

public:
    TavriloApp();
    // For tests: every message box and file dialog goes to `dialogs`.
    explicit TavriloApp(std::unique_ptr<UserDialogs> dialogs);

    void _configure_style();
    void _build_menu();
    void _build_ui();
    void _autoload_xml();
    void _load_path(const QString& path);
    void open_xml();
    [[nodiscard]] std::optional<std::int64_t> _sura_filter_index() const;
    void search();
    void _populate_results();
    void _show_selected(QEvent* event = nullptr);
    void _render_detail(const SearchHit& hit);
    void _clear_detail(const QString& message = {});
    // The spans of the hit at `position` of current_hits that its preview
    // shows, in code points of the preview; made when its row is painted.
    [[nodiscard]] std::vector<TextSpan> _preview_spans(std::size_t position) const;
    static void _set_text(TextArea* widget, const QString& value, const QString& tag = {});
    void reset_search();
    void copy_detail();
    void export_csv();
    void show_about();
    // The suggestion line: filled after each search, emptied by a reset and
    // a load. Activating a spelling searches for it; a verse is shown alone.
    void _fill_suggestions(const SearchQuery& query);
    void _clear_suggestions();
    void activate_suggestion(int position);
    void _show_verse(std::size_t record);
    // The index of the loaded records: started by the load on a worker
    // thread, waited for here only if it is not yet done.
    [[nodiscard]] const SuggestionIndex& _suggestion_index();

    // The verses of the file loaded last, never null; an empty list at start.
    SharedRecords records;
    // The hits of the last search, in the order of `records`.
    HitList current_hits;
    // The search that found current_hits, for the places where they matched.
    // The query that found current_hits, so that a hit can show where it
    // matched; empty before the first search and for a verse only shown.
    SearchQuery hits_query;
    // What the suggestion line offers, in its order.
    std::vector<Suggestion> current_suggestions;

    QProperty<QString> query_var;
    QProperty<QString> field_var;
    QProperty<QString> match_var;
    QProperty<bool> ignore_marks_var;
    QProperty<QString> sura_var;
    QProperty<QString> status_var;
    QProperty<QString> stats_var;

    QLineEdit* query_entry = nullptr;
    QCheckBox* mark_check = nullptr;
    QComboBox* field_combo = nullptr;
    QComboBox* mode_combo = nullptr;
    QComboBox* sura_combo = nullptr;
    QTreeWidget* tree = nullptr;
    QLabel* detail_title = nullptr;
    TextArea* arabic_text = nullptr;
    TextArea* translation_text = nullptr;
    SuggestionLine* suggestion_line = nullptr;

private:
    std::unique_ptr<UserDialogs> dialogs;
    SuggestionIndexInBackground suggestion_index;
    // Context of every connection from a child widget to the window. The
    // members go before the child widgets do, so no signal of a dying child
    // can reach a member that is already gone.
    QObject wiring;
    StateBindings bindings;
};

} // namespace tavrilo
