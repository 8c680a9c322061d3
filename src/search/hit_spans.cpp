/*
 * Turns a verse and a query into the spans to highlight. Each side is first traced into its normal
 * form, the places the query matches are found there, and the trace carries them back to the
 * stored text. The translation's side can be asked for alone.
 */
#include "search/hit_spans.h"

#include "text_matching/marked_units.h"
#include "text_matching/traced_forms.h"
#include "word_forms/family_count.h"

namespace tavrilo {

namespace {

// The spans of the places that the query's mode counts in one side's
// traced form: in word-forms mode whole tokens of the query's families.
std::vector<TextSpan> side_spans(std::string_view stored, const TracedForm& form,
                                 const SearchQuery& query, bool arabic) {
    // Set only in word-forms mode, so this test must come first: the branches below compare
    // spelling, not families.
    if (const WordFamilies* families = query.word_families()) {
        return spans_of_places(
            stored, form,
            family_places(form.text, arabic ? query.arabic_families() : query.indonesian_families(),
                          arabic ? families->arabic() : families->indonesian()));
    }
    // Marks matter only in Arabic.
    if (arabic && !query.ignore_marks()) {
        return spans_of_places(
            stored, form, places_with_marks(form.text, query.marked_arabic(), query.whole_word()));
    }
    return match_spans(stored, form, arabic ? query.arabic_form() : query.indonesian_form(),
                       query.whole_word());
}

} // namespace

HitSpans find_hit_spans(const AyaRecord& record, const SearchQuery& query) {
    HitSpans spans;
    if (query.reads_arabic()) {
        // The trace must take the query's own mark setting, or verse and query would be compared
        // in different normal forms.
        spans.arabic = side_spans(record.arabic, trace_arabic(record.arabic, query.ignore_marks()),
                                  query, true);
    }
    spans.translation = find_translation_spans(record, query);
    return spans;
}

std::vector<TextSpan> find_translation_spans(const AyaRecord& record, const SearchQuery& query) {
    if (!query.reads_indonesian()) {
        return {};
    }
    return side_spans(record.translation, trace_indonesian(record.translation), query, false);
}

} // namespace tavrilo
