#include "search_window/theme/match_highlight.h"
#include "search_window/theme/named_styles.h"
#include "search_window/theme/plain_looks.h"

#include <QColor>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tavrilo {
namespace {

const PlainLook& look_of(QStringView object_name) {
    return *std::ranges::find(PLAIN_LOOKS, object_name, &PlainLook::object_name);
}

TEST(MatchHighlight, ContrastRatioFollowsWcag) {
    EXPECT_DOUBLE_EQ(contrast_ratio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(QColor(u"#777777"_s), QColor(u"#777777"_s)), 1.0);
    EXPECT_NEAR(contrast_ratio(QColor(u"#111111"_s), Qt::white), 18.88, 0.01);
}

// The title's gold, softened: its hue stays, and the text of both detail
// areas reads on it nearly as well as on the areas themselves, while it still
// stands apart from the cream and the white.
TEST(MatchHighlight, SoftenedGoldThatKeepsTheTextReadableOnBothAreas) {
    const QColor highlight = match_highlight_colour();
    const QColor gold(resolve_style(u"Title.TLabel").foreground->toString());
    EXPECT_EQ(highlight.hue(), gold.hue());
    EXPECT_LT(highlight.saturation(), gold.saturation());
    for (const QStringView area : {u"arabic_text", u"translation_text"}) {
        SCOPED_TRACE(area.toString().toStdString());
        const PlainLook& look = look_of(area);
        const QColor text(look.foreground.toString());
        const QColor background(look.background.toString());
        EXPECT_GE(contrast_ratio(text, highlight), 15.0);
        EXPECT_GE(contrast_ratio(text, highlight), 0.8 * contrast_ratio(text, background));
        // Light yellow on near-white differs in colour more than in
        // lightness: it is the saturation that sets it apart.
        EXPECT_GE(highlight.saturationF() - background.saturationF(), 0.25);
    }
    // The gold at full strength falls short of that.
    EXPECT_LT(contrast_ratio(QColor(look_of(u"translation_text").foreground.toString()), gold),
              15.0);
}

} // namespace
} // namespace tavrilo
