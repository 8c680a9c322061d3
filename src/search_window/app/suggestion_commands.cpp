#include "search/search_hit.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/suggestion_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/suggestion_line.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace tavrilo {

const SuggestionIndex& TavriloApp::_suggestion_index() {
    if (!suggestion_index.is_for(records)) {
        suggestion_index = SuggestionIndexInBackground(records);
    }
    return suggestion_index.get();
}

void TavriloApp::_fill_suggestions(std::vector<Suggestion> suggestions, const QString& note) {
    const SuggestionIndex& index = _suggestion_index();
    current_suggestions = std::move(suggestions);
    QList<SuggestionLink> links;
    for (const Suggestion& suggestion : current_suggestions) {
        links.append(suggestion_link(index, suggestion));
    }
    suggestion_line->show_links(links, note);
}

void TavriloApp::_clear_suggestions() {
    current_suggestions.clear();
    suggestion_line->clear();
}

void TavriloApp::activate_suggestion(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= current_suggestions.size()) {
        return;
    }
    const Suggestion suggestion = current_suggestions[static_cast<std::size_t>(position)];
    if (suggestion.kind == Suggestion::Kind::spelling) {
        query_var = to_qstring(suggestion.text);
        search();
        return;
    }
    _show_verses(suggestion.verses);
}

void TavriloApp::_show_verses(const std::vector<VerseSpan>& spans) {
    // The line is emptied at every load, so its verses are of `records`.
    HitList hits;
    for (const VerseSpan& span : spans) {
        if (span.first > span.last || span.last >= records->size()) {
            return;
        }
        for (std::size_t record = span.first; record <= span.last; ++record) {
            hits.push_back(SearchHit{share_record(records, record), 0, 0});
        }
    }
    if (hits.empty()) {
        return;
    }
    // The verses are shown, not found: nothing in them counts, so nothing
    // is marked, and a changed setting has nothing to search for again.
    live_query.clear();
    saved_results.reset();
    hits_verses = records;
    tree->show_hits(std::move(hits), {});
    const QString name = verses_name(*records, spans);
    stats_var = u"Menampilkan " % name % u" dari rujukan ayat.";
    status_var = u"Rujukan ayat | " % name % u" ditampilkan";
}

} // namespace tavrilo
