#include "text_matching/traced_forms.h"

#include "base/utf8_reading.h"
#include "text_matching/marked_form.h"
#include "text_matching/plain_traces.h"
#include "text_matching/token_steps.h"
#include "text_matching/traced_writer.h"

// The traced normal forms (but the Arabic one with marks kept, which has one
// way only, marked_form.h) by the fast path's own steps: each code point of
// the text is one step (token_steps.h), so every piece a step writes comes
// from that one code point. A text that the fast normal forms hand to the
// plain way is traced the plain way too.

namespace tavrilo {

namespace {

using detail::TokenForm;

bool trace_by_steps(std::string_view text, TokenForm form, TracedForm& out) {
    detail::TracedWriter writer(out);
    out.text.reserve(text.size());
    out.origins.reserve(text.size());
    detail::CodePointPieces pieces;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = pos;
        const char32_t c = detail::next_code_point(text, pos);
        if (!detail::code_point_pieces(c, form, pieces)) {
            return false;
        }
        const SourceRange from{begin, pos};
        for (std::size_t i = 0; i < pieces.size; ++i) {
            if (pieces.kept[i]) {
                writer.keep(pieces.code_points[i], from);
            } else {
                writer.cut(from);
            }
        }
    }
    return true;
}

} // namespace

TracedForm trace_arabic(std::string_view text, bool ignore_marks) {
    if (!ignore_marks) {
        return detail::trace_arabic_marked(text);
    }
    TracedForm out;
    if (!trace_by_steps(text, TokenForm::arabic_without_marks, out)) {
        out = detail::trace_arabic_plain(text, true);
    }
    return out;
}

TracedForm trace_indonesian(std::string_view text) {
    TracedForm out;
    if (!trace_by_steps(text, TokenForm::indonesian, out)) {
        out = detail::trace_indonesian_plain(text);
    }
    return out;
}

} // namespace tavrilo
