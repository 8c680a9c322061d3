#include "search/hit_texts.h"
#include "search/verse_search.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/suggestion_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/history_entry.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "suggest/reference/verse_reference.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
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

void TavriloApp::search() {
    if (records->empty()) {
        dialogs->warning(this, app_name(), u"Data XML belum dimuat."_s);
        return;
    }
    const QString raw_query = query_var.value().trimmed();
    if (SearchQuery(to_utf8(raw_query), {}, MatchMode::whole_word, true, {}).raw_text().empty()) {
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
    if (!live_query.isEmpty() && !records->empty()) {
        _run_search(live_query);
    }
}

void TavriloApp::_run_search(const QString& raw_query) {
    SearchQuery query(to_utf8(raw_query), field_combo->currentData().value<SearchSides>(),
                      mode_combo->currentData().value<MatchMode>(), ignore_marks_var.value(),
                      VerseFilter{.sura = _sura_filter_index()});
    HitList hits = find_hits(records, query);
    hits_verses = records;
    const SuggestionIndex& index = _suggestion_index();
    std::vector<Suggestion> suggestions = suggest(index, query);
    const ReferenceReading reference = read_verse_reference(index, query.raw_text());
    QString note = reference.past_end ? past_end_note(*reference.past_end) : QString();
    if (hits.empty() && !suggestions.empty()) {
        const Suggestion first = suggestions.front();
        if (first.kind == Suggestion::Kind::verse) {
            // A reference that is no text: its verses at once.
            suggestions.erase(suggestions.begin());
            _show_verses(first.verses);
            _fill_suggestions(std::move(suggestions), note);
            return;
        }
        if (first.derived) {
            // What the rules say the reader meant is shown at once; the
            // query field keeps what was typed.
            suggestions.erase(suggestions.begin());
            note = shown_instead_note(to_qstring(query.raw_text()), to_qstring(first.text));
            query = SearchQuery(first.text, query.sides(), query.mode(), query.ignore_marks(),
                                query.filter());
            hits = find_hits(records, query);
        }
    }
    const QString statistics = to_qstring(search_statistics(query.raw_text(), hits));
    tree->show_hits(std::move(hits), std::move(query));
    stats_var = statistics;
    live_query = raw_query;
    status_var = u"Pencarian selesai | Bidang: " % field_var.value() % u" | Mode: " %
                 match_var.value() % u" | Surah: " % sura_var.value();
    _fill_suggestions(std::move(suggestions), note);
}

} // namespace tavrilo
