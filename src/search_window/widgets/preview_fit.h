#pragma once

#include "search_window/texts/match_marks.h"
#include "text_matching/text_spans.h"

#include <QFont>
#include <QString>
#include <string_view>
#include <vector>

namespace tavrilo {

// A preview cell's text and the ranges of it drawn in bold.
struct FittedPreview {
    QString text;
    std::vector<MarkRange> bold;
};

// The excerpt of `translation` around its first span (spans in code points
// of the stored translation) that fits `width` pixels in `font`, its
// matches in the bold of that font: what a preview cell of that width shows.
[[nodiscard]] FittedPreview fit_preview(std::string_view translation,
                                        const std::vector<TextSpan>& spans, const QFont& font,
                                        int width);

// The width of `text` in `font` with the ranges in its bold.
[[nodiscard]] qreal marked_width(const QString& text, const std::vector<MarkRange>& bold,
                                 const QFont& font);

} // namespace tavrilo
