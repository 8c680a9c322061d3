/*
 * Checks that a text size in percent stays on steps of ten between 70 and 250, whether it comes
 * from a number or from stepping.
 */
#include "search_window/settings/text_scale.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

TEST(TextScale, ComesToTheNearestStepBetweenTheEnds) {
    const struct {
        int asked;
        int percent;
    } cases[] = {
        {100, 100}, {70, 70}, {250, 250}, {104, 100}, {105, 110},
        {69, 70},   {-5, 70}, {251, 250}, {900, 250}, {245, 250},
    };
    // Halfway values go up, so 105 gives 110 while 104 gives 100. Values outside the range,
    // negative ones too, come to the nearer end.
    for (const auto& test : cases) {
        EXPECT_EQ(TextScale::from_percent(test.asked).percent(), test.percent) << test.asked;
    }
    EXPECT_EQ(TextScale().percent(), TextScale::NORMAL);
    EXPECT_DOUBLE_EQ(TextScale::from_percent(150).scaled(20), 30.0);
}

TEST(TextScale, StepsByTenFromSeventyToTwoHundredFifty) {
    TextScale scale;
    int steps = 0;
    while (!scale.is_largest()) {
        const TextScale next = scale.larger();
        EXPECT_EQ(next.percent(), scale.percent() + 10);
        scale = next;
        ++steps;
    }
    // From the normal 100 to 250 there are 150 / 10 = 15 steps.
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(scale.larger(), scale);
    while (!scale.is_smallest()) {
        const TextScale next = scale.smaller();
        EXPECT_EQ(next.percent(), scale.percent() - 10);
        scale = next;
    }
    EXPECT_EQ(scale.percent(), 70);
    // At either end a further step returns the same scale.
    EXPECT_EQ(scale.smaller(), scale);
}

} // namespace
} // namespace tavrilo
