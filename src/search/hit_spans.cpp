#include "search/hit_spans.h"

#include "text_matching/traced_forms.h"

namespace tavrilo {

HitSpans find_hit_spans(const AyaRecord& record, const SearchQuery& query) {
    HitSpans spans;
    if (query.reads_arabic()) {
        spans.arabic = match_spans(record.arabic, trace_arabic(record.arabic, query.ignore_marks()),
                                   query.arabic_form(), query.whole_word());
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
