#include "search/preview_excerpt.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

using Spans = std::vector<TextSpan>;

std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// 60 code points: "Tuhanmu" is [22, 29), "berfirman" [30, 39), "para"
// [47, 51), "malaikat" [52, 60).
constexpr std::string_view VERSE = "Dan (ingatlah) ketika Tuhanmu berfirman kepada para malaikat";

TEST(PreviewExcerpt, ShowsWholeWordsAroundTheFirstMatchWithinTheRoom) {
    const struct {
        std::string_view what;
        std::string translation;
        Spans spans;
        std::size_t room;
        PreviewExcerpt excerpt;
    } cases[] = {
        {"fits whole, line feeds as spaces", "satu\ndua", {{5, 8}}, 160, {"satu dua", {{5, 8}}}},
        {"as many words before as after",
         std::string(VERSE),
         {{22, 29}},
         32,
         {"...ketika Tuhanmu berfirman...", {{10, 17}}}},
        {"the other matches inside are kept, those outside go",
         std::string(VERSE),
         {{22, 29}, {30, 39}, {47, 51}},
         32,
         {"...ketika Tuhanmu berfirman...", {{10, 17}, {18, 27}}}},
        {"a match at the end gives its room to the words before",
         std::string(VERSE),
         {{52, 60}},
         32,
         {"...kepada para malaikat", {{15, 23}}}},
        {"a match at the start gives its room to the words after",
         std::string(VERSE),
         {{0, 3}},
         20,
         {"Dan (ingatlah)...", {{0, 3}}}},
        {"only the Arabic matched: the first words",
         std::string(VERSE),
         {},
         20,
         {"Dan (ingatlah)...", {}}},
        {"the first match counts, not the first listed",
         std::string(VERSE),
         {{52, 60}, {22, 29}},
         32,
         {"...ketika Tuhanmu berfirman...", {{10, 17}}}},
        {"a word wider than the room is cut after the match's start",
         repeat("x", 30),
         {{10, 20}},
         10,
         {"...xxxx...", {{3, 7}}}},
        {"code points, not bytes", repeat("é", 160), {}, 160, {repeat("é", 160), {}}},
        {"one long word without a match keeps its start",
         repeat("é", 161),
         {},
         160,
         {repeat("é", 157) + "...", {}}},
        {"empty", "", {}, 10, {"", {}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(preview_excerpt(test.translation, test.spans, test.room), test.excerpt)
            << test.what;
    }
}

TEST(PreviewExcerpt, MeasuresEachCandidateWithItsSpans) {
    // A room in which bold letters are twice as wide: the callback sees where
    // the matches lie in the candidate text.
    const auto width = [](const PreviewExcerpt& shown) {
        std::size_t total = shown.text.size();
        for (const TextSpan& span : shown.spans) {
            total += span.end - span.start;
        }
        return total;
    };
    const Spans spans{{22, 29}};
    const PreviewExcerpt narrow = preview_excerpt(
        VERSE, spans, [&](const PreviewExcerpt& shown) { return width(shown) <= 30; });
    EXPECT_EQ(narrow.text, "...Tuhanmu...");
    const PreviewExcerpt wide = preview_excerpt(
        VERSE, spans, [&](const PreviewExcerpt& shown) { return width(shown) <= 37; });
    EXPECT_EQ(wide.text, "...ketika Tuhanmu berfirman...");
    EXPECT_EQ(wide.spans, (Spans{{10, 17}}));
}

} // namespace
} // namespace tavrilo
