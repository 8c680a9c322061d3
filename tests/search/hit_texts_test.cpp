#include "search/hit_texts.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(TranslationPreview, KeepsAtMost160CodePointsAndTurnsLineFeedsIntoSpaces) {
    const struct {
        std::string translation;
        std::string preview;
    } cases[] = {
        {"", ""},
        {repeat("a", 160), repeat("a", 160)},
        {repeat("a", 161), repeat("a", 157) + "..."},
        {repeat("é", 160), repeat("é", 160)},
        {repeat("ā", 161), repeat("ā", 157) + "..."},
        {repeat("ب", 200), repeat("ب", 157) + "..."},
        {"satu\ndua\r\ntiga\tempat", "satu dua\r tiga\tempat"},
        {repeat("\n", 170), repeat(" ", 157) + "..."},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(translation_preview(test.translation), test.preview) << test.translation;
    }
}

TEST(PreviewSpans, KeepTheShownPartsAtTheirPlaces) {
    using Spans = std::vector<TextSpan>;
    const Spans spans{{0, 3}, {150, 158}, {157, 160}, {160, 161}};
    // 160 code points are shown whole, so every span stays.
    EXPECT_EQ(preview_spans(repeat("é", 160), spans), spans);
    // 161 show 157: a span across the cut keeps its shown part, the rest go.
    EXPECT_EQ(preview_spans(repeat("é", 161), spans), (Spans{{0, 3}, {150, 157}}));
    EXPECT_EQ(preview_spans("yang\nyang", {{0, 4}, {5, 9}}), (Spans{{0, 4}, {5, 9}}));
    EXPECT_EQ(preview_spans("", {}), Spans{});
}

TEST(SuraEntry, WritesTheIndexAFullStopASpaceAndTheName) {
    const struct {
        std::int64_t index;
        std::string_view name;
        std::string_view entry;
    } cases[] = {
        {2, "Al-Baqarah", "2. Al-Baqarah"},
        {0, "الفاتحة", "0. الفاتحة"},
        {-3, "", "-3. "},
        {1234, "Panjang", "1234. Panjang"}, // plain decimal, never grouped
    };
    for (const auto& test : cases) {
        EXPECT_EQ(sura_entry(test.index, test.name), test.entry) << test.index;
    }
}

TEST(SearchStatistics, SumsBothSidesAndGroupsEveryNumber) {
    // The line reads the counts only, so the hits need no records.
    const HitList thousand(
        1000, SearchHit{.record = nullptr, .arabic_count = 2, .indonesia_count = 1234});
    EXPECT_EQ(search_statistics("ٱلرَّحۡمَٰنِ", thousand),
              "Hasil \"ٱلرَّحۡمَٰنِ\": 1,000 ayat cocok | 2,000 kemunculan Arab | "
              "1,234,000 kemunculan Indonesia | total 1,236,000 kemunculan");

    const HitList mixed{{.record = nullptr, .arabic_count = 0, .indonesia_count = 3},
                        {.record = nullptr, .arabic_count = 1, .indonesia_count = 0}};
    EXPECT_EQ(search_statistics("Maha \"Pengasih\"", mixed),
              "Hasil \"Maha \"Pengasih\"\": 2 ayat cocok | 1 kemunculan Arab | "
              "3 kemunculan Indonesia | total 4 kemunculan");

    EXPECT_EQ(search_statistics("zzz", {}),
              "Hasil \"zzz\": 0 ayat cocok | 0 kemunculan Arab | 0 kemunculan Indonesia | "
              "total 0 kemunculan");
}

} // namespace
} // namespace tavrilo
