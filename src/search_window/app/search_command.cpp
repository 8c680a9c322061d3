/*
 * Runs a text search from the window's state and shows its outcome. search() checks the input,
 * records the query in the history and hands it to _run_search(); _rerun_search() enters there
 * too, with the last live query and without touching the history. _run_search() builds the query
 * from the choosers, finds hits and suggestions, and may turn to a reference's verses or a derived
 * spelling before the table, the status texts and the suggestion line are filled.
 */
#include "base/whitespace.h"
#include "search/hit_texts.h"
#include "search/verse_search.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/suggestion_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/history_entry.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/suggestion_line.h"
#include "suggest/reference/verse_reference.h"
#include "verse_data/standard_numbering.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace tavrilo {

std::optional<std::int64_t> TavriloApp::_sura_filter_index() const {
    // "Semua Surah" carries no number.
    const QVariant sura = sura_combo->currentData();
    if (!sura.isValid()) {
        return std::nullopt;
    }
    return sura.value<std::int64_t>();
}

std::optional<int> TavriloApp::_juz_filter() const {
    // "Semua Juz" carries no number, and a file without the standard
    // numbering has no juz to filter by.
    const QVariant juz = juz_combo->currentData();
    if (!juz.isValid() || !standard_numbering) {
        return std::nullopt;
    }
    return juz.toInt();
}

void TavriloApp::search() {
    if (records->empty()) {
        dialogs->warning(this, app_name(), u"Data XML belum dimuat."_s);
        return;
    }
    const QString raw_query = query_var.value().trimmed();
    if (trim(to_utf8(raw_query)).empty()) {
        dialogs->information(this, app_name(), u"Masukkan kata atau frasa yang akan dicari."_s);
        query_entry->setFocus();
        return;
    }
    query_history.add(raw_query);
    history_entry->offer(query_history);
    if (settings_store) {
        settings_store->save_queries(query_history.entries());
    }
    saved_results.reset();
    _run_search(raw_query);
}

void TavriloApp::_rerun_search() {
    // live_query is empty after a reset and while verses are shown by reference, so a changed
    // setting leaves both as they are.
    if (!live_query.isEmpty() && !records->empty()) {
        _run_search(live_query);
    }
}

// `raw_query` may be live_query itself, passed in by _rerun_search(), so it must not be read once
// live_query has been cleared.
void TavriloApp::_run_search(const QString& raw_query) {
    const MatchMode mode = mode_combo->currentData().value<MatchMode>();
    SearchQuery query(to_utf8(raw_query), field_combo->currentData().value<SearchSides>(), mode,
                      ignore_marks_var.value(),
                      VerseFilter{.sura = _sura_filter_index(), .juz = _juz_filter()});
    // This mode ignores the marks whatever the check box says. _word_families() may show a
    // preparing text in the statistics, which is overwritten further down.
    if (mode == MatchMode::word_forms) {
        // The query's words are brought to the families of these records.
        query = SearchQuery(query.raw_text(), query.sides(), mode, true, query.filter(),
                            _word_families());
    }
    HitList hits = find_hits(records, query);
    // Set before show_hits(): selecting a row makes the detail look up its verse's position in
    // this list.
    hits_verses = records;
    const SuggestionIndex& index = _suggestion_index();
    std::vector<Suggestion> suggestions = suggest(index, query);
    const ReferenceReading reference = read_verse_reference(index, query.raw_text());
    QString note = reference.past_end ? past_end_note(*reference.past_end) : QString();
    if (hits.empty() && !suggestions.empty()) {
        // A copy, because the erase() calls below would leave a reference to the front invalid.
        const Suggestion first = suggestions.front();
        if (first.kind == Suggestion::Kind::verse || first.kind == Suggestion::Kind::juz) {
            // A reference that is no text: its verses at once.
            suggestions.erase(suggestions.begin());
            if (first.kind == Suggestion::Kind::juz) {
                _show_juz(first.juz);
            } else {
                _show_verses(first.verses);
            }
            live_query.clear();
            _fill_suggestions(tree->results().query(), std::move(suggestions), note);
            return;
        }
        if (first.derived) {
            // What the rules say the reader meant is shown at once; the
            // query field keeps what was typed.
            suggestions.erase(suggestions.begin());
            // Takes the place of a past-end note. A note that is not empty also keeps
            // _fill_suggestions() from listing the found forms instead of the suggestions.
            note = shown_instead_note(to_qstring(query.raw_text()), to_qstring(first.text));
            query = SearchQuery(first.text, query.sides(), query.mode(), query.ignore_marks(),
                                query.filter(), query.shared_word_families());
            hits = find_hits(records, query);
        }
    }
    // Worked out before show_hits(), because the hits and the query are moved away there; later
    // steps read the query from the table.
    const QString statistics = to_qstring(search_statistics(query.raw_text(), hits));
    const VerseFilter filter = query.filter();
    tree->show_hits(std::move(hits), std::move(query));
    stats_var = statistics;
    // Keeps the typed text, not the derived spelling, so a rerun under other settings starts from
    // what the reader entered.
    live_query = raw_query;
    QString status = u"Pencarian selesai | Bidang: " % field_var.value() % u" | Mode: " %
                     match_var.value() % u" | Surah: " % sura_var.value();
    if (filter.juz) {
        status += u" | Juz: " % QString::number(*filter.juz);
    }
    status_var = status;
    _fill_suggestions(tree->results().query(), std::move(suggestions), note);
    // Sura 2 with juz 30, for example, share no verse. The note comes after _fill_suggestions()
    // because both write to the same line.
    if (filter.sura && filter.juz && !juz_meets_sura(*filter.juz, *filter.sura)) {
        // Nothing could be found: the line under the statistics says why.
        const auto sura = std::find_if(records->begin(), records->end(), [&](const AyaRecord& r) {
            return r.sura_index == *filter.sura;
        });
        suggestion_line->show_note(to_qstring(juz_without_sura_text(
            *filter.juz, sura != records->end() ? sura->sura_name : std::string())));
    }
}

} // namespace tavrilo
