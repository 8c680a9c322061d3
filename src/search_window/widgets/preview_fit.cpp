/*
 * Finds the excerpt of a translation that fits a pixel width once its matches are bold.
 * fit_preview() leaves the choice of candidates to preview_excerpt() and only answers whether each
 * one fits, by measuring it with marked_width().
 */
#include "search_window/widgets/preview_fit.h"

#include "search/preview_excerpt.h"
#include "search_window/texts/utf8_qstring.h"

#include <QFontMetricsF>
#include <algorithm>

namespace tavrilo {

qreal marked_width(const QString& text, const std::vector<MarkRange>& bold, const QFont& font) {
    QFont strong(font);
    strong.setBold(true);
    const QFontMetricsF plain_metrics(font);
    const QFontMetricsF bold_metrics(strong);
    qreal width = 0;
    int at = 0;
    const auto length = static_cast<int>(text.size());
    for (const MarkRange& range : bold) {
        // Clamping to at counts overlapping ranges once: 2 to 6 and 4 to 8 are measured as 2 to 6
        // and 6 to 8. This relies on ranges sorted by start.
        const int start = std::clamp(range.start, at, length);
        const int end = std::clamp(range.end, start, length);
        width += plain_metrics.horizontalAdvance(text.mid(at, start - at));
        width += bold_metrics.horizontalAdvance(text.mid(start, end - start));
        at = end;
    }
    return width + plain_metrics.horizontalAdvance(text.mid(at));
}

FittedPreview fit_preview(std::string_view translation, const std::vector<TextSpan>& spans,
                          const QFont& font, int width) {
    FittedPreview fitted;
    const PreviewExcerpt excerpt =
        preview_excerpt(translation, spans, [&](const PreviewExcerpt& candidate) {
            // The spans belong to the candidate's own text, so they are converted anew for each
            // one.
            const QString text = to_qstring(candidate.text);
            return marked_width(text, utf16_ranges(text, candidate.spans), font) <= width;
        });
    fitted.text = to_qstring(excerpt.text);
    fitted.bold = utf16_ranges(fitted.text, excerpt.spans);
    return fitted;
}

} // namespace tavrilo
