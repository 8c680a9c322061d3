#pragma once

#include <QColor>

namespace tavrilo {

// The background of a matched stretch in both detail areas: the gold of the
// title line, mixed half and half with white. The gold itself would shout;
// half of it still stands out on the cream and the white area alike, and the
// near-black text on it keeps a contrast above 15:1 (WCAG), close to the
// 18.9:1 it has on the areas themselves.
[[nodiscard]] QColor match_highlight_colour();

// The WCAG 2 contrast ratio of two colours, from 1 (equal) to 21.
[[nodiscard]] double contrast_ratio(const QColor& a, const QColor& b);

} // namespace tavrilo
