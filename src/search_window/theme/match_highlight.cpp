/*
 * Derives the match background from the title style's gold, so a new title colour carries over to
 * it, and measures contrast between colours.
 */
#include "search_window/theme/match_highlight.h"

#include "search_window/theme/named_styles.h"

#include <algorithm>
#include <cmath>

namespace tavrilo {

namespace {

constexpr double GOLD_SHARE = 0.5;

// WCAG 2's relative luminance of an sRGB colour.
double relative_luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

QColor match_highlight_colour() {
    // The dereference relies on "Title.TLabel" or its base "TLabel" setting a foreground.
    const QColor gold(resolve_style(u"Title.TLabel").foreground->toString());
    const auto mixed = [](int channel) {
        // Gold #ffd54f is 255, 213, 79, which becomes 255, 234, 167.
        return static_cast<int>(std::lround(GOLD_SHARE * channel + (1.0 - GOLD_SHARE) * 255));
    };
    return {mixed(gold.red()), mixed(gold.green()), mixed(gold.blue())};
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double first = relative_luminance(a);
    const double second = relative_luminance(b);
    // The larger luminance goes on top, so the argument order does not matter; black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace tavrilo
