/*
 * Handles the window's commands for text size, query history and reading verses, and carries the
 * window's state to and from the settings store. Closing the window gathers that state into one
 * WindowSettings, and restoring applies it again, text size first. Reading rests on a shared pair,
 * the shown verse list and the position in it: stepping moves the position, and reading a sura
 * fills the results table with the sura that holds it. The search that was replaced waits in
 * saved_results until the user returns to it. Buttons and the back link are set anew from this
 * state after such changes.
 */
#include "search/verse_reading.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/theme/style_sheet.h"
#include "search_window/widgets/history_entry.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/weighted_splitter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// How the settings file names a chooser's choice: never by its label, which
// a later version may word differently.
constexpr std::array<std::pair<QStringView, QStringView>, 3> FIELD_KEYS{{
    {FIELD_ALL, u"all"},
    {FIELD_ARABIC, u"arabic"},
    {FIELD_INDONESIAN, u"indonesian"},
}};
constexpr std::array<std::pair<QStringView, QStringView>, 2> MODE_KEYS{{
    {MATCH_WHOLE_WORDS, u"whole_word"},
    {MATCH_CONTAINS, u"contains"},
}};

// Turns a chooser's label into its stored key; a label outside the table gives an empty string,
// which matches no key when read back.
template <std::size_t N>
QString key_of(const std::array<std::pair<QStringView, QStringView>, N>& keys,
               const QString& choice) {
    for (const auto& [label, key] : keys) {
        if (label == choice) {
            return key.toString();
        }
    }
    return {};
}

// The reverse of key_of. An unknown or empty key gives nullopt, so the caller can leave the
// chooser as it is.
template <std::size_t N>
std::optional<QString> choice_of(const std::array<std::pair<QStringView, QStringView>, N>& keys,
                                 const QString& stored) {
    for (const auto& [label, key] : keys) {
        if (key == stored) {
            return label.toString();
        }
    }
    return std::nullopt;
}

} // namespace

void TavriloApp::enlarge_text() {
    _set_text_scale(text_scale.larger());
}

void TavriloApp::shrink_text() {
    _set_text_scale(text_scale.smaller());
}

void TavriloApp::reset_text_size() {
    _set_text_scale(TextScale());
}

void TavriloApp::_set_text_scale(TextScale scale) {
    // An unchanged scale is skipped, except while no style sheet is set: the first call must build
    // one even at the default scale.
    if (scale == text_scale && !styleSheet().isEmpty()) {
        return;
    }
    text_scale = scale;
    setStyleSheet(build_style_sheet(text_scale.factor()));
    // The rows changed height: the divider stops at whole rows again, once
    // the table has laid them out anew.
    QTimer::singleShot(0, paned, &WeightedSplitter::refit);
}

void TavriloApp::clear_query_history() {
    query_history.clear();
    history_entry->offer(query_history);
    // The stored queries are emptied at once, not at the next close.
    if (settings_store) {
        settings_store->save_queries({});
    }
}

void TavriloApp::closeEvent(QCloseEvent* event) {
    _save_settings();
    QMainWindow::closeEvent(event);
}

void TavriloApp::_save_settings() const {
    if (!settings_store) {
        return;
    }
    WindowSettings settings;
    settings.geometry = saveGeometry();
    settings.divider = paned->sizes();
    // Widths are stored by logical column index, the same index that restoring passes to
    // resizeSection.
    for (int column = 0; column < tree->header()->count(); ++column) {
        settings.column_widths.append(tree->header()->sectionSize(column));
    }
    settings.field = key_of(FIELD_KEYS, field_var.value());
    settings.mode = key_of(MODE_KEYS, match_var.value());
    settings.ignore_marks = ignore_marks_var.value();
    settings.text_scale = text_scale;
    settings.queries = query_history.entries();
    settings_store->save(settings);
}

void TavriloApp::_restore_settings(const WindowSettings& settings) {
    // The text size first: the divider stops at rows of its height.
    _set_text_scale(settings.text_scale);
    if (!settings.geometry.isEmpty()) {
        restoreGeometry(settings.geometry);
    }
    // Sizes stored for another number of panes are ignored.
    if (settings.divider.size() == paned->count()) {
        paned->restore_sizes(settings.divider);
    }
    if (settings.column_widths.size() == static_cast<qsizetype>(RESULT_COLUMNS.size())) {
        for (int column = 0; column < tree->header()->count(); ++column) {
            // A stored width below the column's minimum is raised to it: 20 stored with a minimum
            // of 60 gives 60.
            tree->header()->resizeSection(
                column, std::max(settings.column_widths[column],
                                 RESULT_COLUMNS[static_cast<std::size_t>(column)].min_width));
        }
    }
    if (const auto field = choice_of(FIELD_KEYS, settings.field)) {
        field_var = *field;
    }
    if (const auto mode = choice_of(MODE_KEYS, settings.mode)) {
        match_var = *mode;
    }
    ignore_marks_var = settings.ignore_marks;
    query_history = QueryHistory(settings.queries);
    history_entry->offer(query_history);
}

void TavriloApp::show_previous_verse() {
    _step_verse(-1);
}

void TavriloApp::show_next_verse() {
    _step_verse(1);
}

void TavriloApp::_step_verse(std::int64_t step) {
    if (!shown_position || !shown_verses) {
        return;
    }
    // No verse beside this one, as at the ends of the list, leaves the view unchanged.
    if (const auto beside = verse_beside(*shown_verses, *shown_position, step)) {
        _render_verse(shown_verses, *beside);
    }
}

void TavriloApp::_render_verse(const SharedRecords& verses, std::size_t position) {
    const AyaRecord* record = &(*verses)[position];
    // A verse of the hit list shows its counts and matches; any other is
    // read, not found.
    const ResultsModel& results = tree->results();
    // Hits are matched by the record's address, not its content, so the hits must point into the
    // same list as `verses`.
    for (const SearchHit& hit : results.hits()) {
        if (hit.record.get() == record) {
            _render_detail(hit);
            return;
        }
    }
    _render_detail(SearchHit{share_record(verses, position), 0, 0}, false);
    shown_verses = verses;
    shown_position = position;
    _update_reading_controls();
}

void TavriloApp::read_sura() {
    if (!shown_position || !shown_verses) {
        return;
    }
    const AyaRecord& record = (*shown_verses)[*shown_position];
    // The search to come back to; reading a second sura keeps the first.
    if (!saved_results && !live_query.isEmpty()) {
        // Taken before the table is refilled below. An empty live_query means there is no search
        // to keep, which is also the state while a sura is being read.
        saved_results = SavedResults{tree->results().hits(),
                                     tree->results().query(),
                                     hits_verses,
                                     live_query,
                                     stats_var.value(),
                                     status_var.value(),
                                     tree->selected_position()};
    }
    // An own handle to the list, so that `record` and `shown` don't depend on shown_verses staying
    // the same while the table is refilled.
    const SharedRecords verses = shown_verses;
    const AyaRecord* shown = &record;
    live_query.clear();
    hits_verses = verses;
    tree->show_hits(sura_verses(verses, record.sura_index), {});
    // The verse that was shown stays shown, now as a row of its sura.
    const HitList& sura = tree->results().hits();
    for (std::size_t position = 0; position < sura.size(); ++position) {
        if (sura[position].record.get() == shown) {
            // A hit's position in the list is not its row in the table, so row_of translates it.
            tree->select_row(tree->results().row_of(position));
        }
    }
    const QString name =
        to_qstring(record.sura_name) % u" (" % QString::number(record.sura_index) % u')';
    stats_var =
        u"Membaca surah " % name % u": " % grouped_count(tree->results().rowCount()) % u" ayat.";
    status_var = u"Baca surah | " % name % u" ditampilkan";
    _update_reading_controls();
}

void TavriloApp::return_to_results() {
    if (!saved_results) {
        return;
    }
    // Moved out and reset first, so that the update at the end hides the back link and a later
    // read_sura can save a search again.
    SavedResults saved = std::move(*saved_results);
    saved_results.reset();
    hits_verses = saved.verses;
    tree->show_hits(std::move(saved.hits), std::move(saved.query));
    if (saved.selected) {
        tree->select_row(tree->results().row_of(*saved.selected));
    }
    live_query = saved.live_query;
    stats_var = saved.statistics;
    status_var = saved.status;
    _update_reading_controls();
}

void TavriloApp::_update_reading_controls() {
    const bool showing = shown_position.has_value() && shown_verses != nullptr;
    copy_button->setEnabled(shown_record != nullptr && tree->selected_position().has_value());
    previous_button->setEnabled(showing && *shown_position > 0);
    // `showing` guards the dereference. In a list of 10 verses, position 8 allows a step (9 < 10)
    // and position 9 does not; adding to the position avoids the unsigned wrap of size() - 1 on an
    // empty list.
    next_button->setEnabled(showing && *shown_position + 1 < shown_verses->size());
    read_sura_button->setEnabled(showing);
    back_link->setVisible(saved_results.has_value());
}

} // namespace tavrilo
