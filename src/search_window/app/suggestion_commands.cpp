#include "search/search_hit.h"
#include "search/verse_search.h"
#include "search_window/app/tavrilo_app.h"
#include "search_window/texts/suggestion_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/texts/window_texts.h"
#include "search_window/widgets/results_model.h"
#include "search_window/widgets/results_table.h"
#include "search_window/widgets/suggestion_line.h"
#include "suggest/index/whole_word_count.h"
#include "verse_data/standard_numbering.h"

#include <QLabel>
#include <QList>
#include <chrono>
#include <string>

using namespace Qt::StringLiterals;

namespace tavrilo {

const SuggestionIndex& TavriloApp::_suggestion_index() {
    if (!suggestion_index.is_for(records)) {
        suggestion_index = SuggestionIndexInBackground(records, suggestion_index_source);
    }
    return suggestion_index.get();
}

std::shared_ptr<const WordFamilies> TavriloApp::_word_families() {
    if (!suggestion_index.is_for(records)) {
        suggestion_index = SuggestionIndexInBackground(records, suggestion_index_source);
    }
    if (!suggestion_index.families_ready_within(std::chrono::milliseconds(100))) {
        stats_var = PREPARING_WORD_FORMS.toString();
        if (auto* stats_label = findChild<QLabel*>(u"stats_label"_s)) {
            stats_label->repaint();
        }
    }
    return suggestion_index.families();
}

bool TavriloApp::_fill_found_forms(const SearchQuery& query) {
    const WordFamilies* families = query.word_families();
    if (families == nullptr) {
        return false;
    }
    const std::vector<FamilyId> none;
    FoundFormTally tally(*families, query.reads_arabic() ? query.arabic_families() : none,
                         query.reads_indonesian() ? query.indonesian_families() : none);
    for (const SearchHit& hit : tree->results().hits()) {
        tally.add_verse(*hit.record);
    }
    current_forms = tally.forms();
    if (current_forms.empty()) {
        return false;
    }
    // Each link searches its form as a whole word with the marks ignored;
    // its number is what that search finds.
    const SuggestionIndex& index = _suggestion_index();
    QList<SuggestionLink> links;
    for (const FoundForm& form : current_forms) {
        const SearchQuery alone(form.spelling, query.sides(), MatchMode::whole_word, true,
                                query.filter());
        links.append(found_form_link(form, count_whole_words(index, alone).verses));
    }
    const int more = static_cast<int>(current_forms.size()) - SuggestionLine::MAX_LINKS;
    suggestion_line->show_links(links, FORMS_FOUND.toString(), more_forms_text(more));
    return true;
}

void TavriloApp::_fill_suggestions(const SearchQuery& query,
                                   std::optional<std::vector<Suggestion>> suggestions,
                                   const QString& note) {
    current_forms.clear();
    forms_offered = false;
    if (query.mode() == MatchMode::word_forms && note.isEmpty() && _fill_found_forms(query)) {
        current_suggestions.clear();
        return;
    }
    const SuggestionIndex& index = _suggestion_index();
    current_suggestions = suggestions ? std::move(*suggestions) : suggest(index, query);
    // In the other modes the search by every form is offered last where it
    // finds more verses; it keeps a place of its own on the line. The
    // families follow the index on its worker, so they are there as well,
    // but for a search made the moment a file is loaded.
    std::size_t offered_verses = 0;
    if (query.mode() != MatchMode::word_forms && !query.raw_text().empty()) {
        const SearchQuery forms(query.raw_text(), query.sides(), MatchMode::word_forms, true,
                                query.filter(), suggestion_index.families());
        offered_verses = find_hits(records, forms).size();
        forms_offered = offered_verses > tree->results().hits().size();
    }
    if (forms_offered && current_suggestions.size() >= SuggestionLine::MAX_LINKS) {
        current_suggestions.resize(SuggestionLine::MAX_LINKS - 1);
    }
    QList<SuggestionLink> links;
    for (const Suggestion& suggestion : current_suggestions) {
        links.append(suggestion_link(index, suggestion));
    }
    if (forms_offered) {
        links.append(word_forms_offer_link(offered_verses));
    }
    suggestion_line->show_links(links, {}, {}, note);
}

void TavriloApp::_clear_suggestions() {
    current_forms.clear();
    forms_offered = false;
    current_suggestions.clear();
    suggestion_line->clear();
}

void TavriloApp::activate_suggestion(int position) {
    if (position < 0) {
        return;
    }
    if (!current_forms.empty()) {
        if (static_cast<std::size_t>(position) >= current_forms.size()) {
            return;
        }
        // One form alone: whole words, the marks ignored.
        const std::string spelling = current_forms[static_cast<std::size_t>(position)].spelling;
        match_var = MATCH_WHOLE_WORDS.toString();
        ignore_marks_var = true;
        query_var = to_qstring(spelling);
        search();
        return;
    }
    if (forms_offered && static_cast<std::size_t>(position) == current_suggestions.size()) {
        match_var = MATCH_WORD_FORMS.toString();
        search();
        return;
    }
    if (static_cast<std::size_t>(position) >= current_suggestions.size()) {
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
    _show_verses(suggestion.verses);
}

void TavriloApp::_show_juz(int juz) {
    // Only a file with the standard numbering is offered a juz, and the line
    // is emptied at every load: `records` has that numbering.
    const JuzSpan span = juz_verses(juz);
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
    // Shown, not found: a changed setting has nothing to search for again.
    live_query.clear();
    saved_results.reset();
    hits_verses = records;
    tree->show_hits(std::move(verses), {});
    const QString name = juz_name(juz);
    stats_var =
        u"Menampilkan " % name % u" (" % QString::number(count) % u" ayat) dari rujukan juz.";
    status_var = u"Rujukan juz | " % name % u" ditampilkan";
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
