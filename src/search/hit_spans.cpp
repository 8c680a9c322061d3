#include "search/hit_spans.h"

#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"
#include "text_matching/traced_forms.h"

#include <string>

namespace tavrilo {

HitSpans find_hit_spans(const AyaRecord& record, const SearchSettings& settings) {
    HitSpans spans;
    if (settings.sides.arabic) {
        const std::string query = normalize_arabic(settings.raw_query, settings.ignore_marks);
        if (!query.empty()) {
            const TracedForm form = trace_arabic(record.arabic, settings.ignore_marks);
            spans.arabic = settings.ignore_marks
                               ? match_spans(record.arabic, form, query, settings.whole_word)
                               : spans_of_places(record.arabic, form,
                                                 places_with_marks(form.text, MarkedNeedle(query),
                                                                   settings.whole_word));
        }
    }
    if (settings.sides.indonesian) {
        const std::string query = normalize_indonesian(settings.raw_query);
        if (!query.empty()) {
            spans.translation =
                match_spans(record.translation, trace_indonesian(record.translation), query,
                            settings.whole_word);
        }
    }
    return spans;
}

} // namespace tavrilo
