#include "search/search_hit.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/suggestion_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/suggestion_line.h"
#include "verse_data/standard_numbering.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace tavrilo {

const SuggestionIndex& TavriloApp::_suggestion_index() {
    if (!suggestion_index.is_for(records)) {
        suggestion_index = SuggestionIndexInBackground(records);
    }
    return suggestion_index.get();
}

void TavriloApp::_fill_suggestions(const SearchQuery& query) {
    const SuggestionIndex& index = _suggestion_index();
    current_suggestions = suggest(index, query);
    QList<SuggestionLink> links;
    for (const Suggestion& suggestion : current_suggestions) {
        links.append(suggestion_link(index, suggestion));
    }
    suggestion_line->show_links(links);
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
    if (suggestion.kind == Suggestion::Kind::juz) {
        _show_juz(suggestion.juz);
        return;
    }
    _show_verse(suggestion.record);
}

void TavriloApp::_show_juz(int juz) {
    // Only a file with the standard numbering is offered a juz, and the line
    // is emptied at every load: `records` has that numbering.
    const VerseSpan span = juz_verses(juz);
    HitList verses;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const AyaRecord& record = (*records)[i];
        if (span.holds({record.sura_index, record.aya_index})) {
            verses.push_back({share_record(records, i), 0, 0});
        }
    }
    if (verses.empty()) {
        return;
    }
    const std::size_t count = verses.size();
    tree->show_hits(std::move(verses), {});
    const QString name = juz_name(juz);
    stats_var =
        u"Menampilkan " % name % u" (" % QString::number(count) % u" ayat) dari rujukan juz.";
    status_var = u"Rujukan juz | " % name % u" ditampilkan";
}

void TavriloApp::_show_verse(std::size_t record) {
    // The line is emptied at every load, so its verses are of `records`.
    if (record >= records->size()) {
        return;
    }
    // The verse is shown, not found: nothing in it counts, so nothing is marked.
    tree->show_hits(HitList{SearchHit{share_record(records, record), 0, 0}}, {});
    const QString name = verse_name((*records)[record]);
    stats_var = u"Menampilkan " % name % u" dari rujukan ayat.";
    status_var = u"Rujukan ayat | " % name % u" ditampilkan";
}

} // namespace tavrilo
