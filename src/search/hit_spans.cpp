#include "search/hit_spans.h"

#include "text_matching/marked_units.h"
#include "text_matching/traced_forms.h"

namespace tavrilo {

HitSpans find_hit_spans(const AyaRecord& record, const SearchQuery& query) {
    HitSpans spans;
    if (query.reads_arabic()) {
        const TracedForm form = trace_arabic(record.arabic, query.ignore_marks());
        spans.arabic =
            query.ignore_marks()
                ? match_spans(record.arabic, form, query.arabic_form(), query.whole_word())
                : spans_of_places(
                      record.arabic, form,
                      places_with_marks(form.text, query.marked_arabic(), query.whole_word()));
    }
    spans.translation = find_translation_spans(record, query);
    return spans;
}

std::vector<TextSpan> find_translation_spans(const AyaRecord& record, const SearchQuery& query) {
    if (!query.reads_indonesian()) {
        return {};
    }
    return match_spans(record.translation, trace_indonesian(record.translation),
                       query.indonesian_form(), query.whole_word());
}

} // namespace tavrilo
