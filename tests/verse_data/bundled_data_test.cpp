#include "verse_data/quran_xml.h"

#include <algorithm>
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

TEST(BundledData, HoldsTheWholeQuranWithItsTranslation) {
    const RecordList records = load_quran_xml(TAVRILO_BUNDLED_DATA_FILE);
    ASSERT_EQ(records.size(), 6236U);

    std::set<std::int64_t> suras;
    std::size_t with_bismillah = 0;
    for (const AyaRecord& r : records) {
        suras.insert(r.sura_index);
        EXPECT_FALSE(r.arabic.empty()) << r.sura_index << ':' << r.aya_index;
        EXPECT_FALSE(r.translation.empty()) << r.sura_index << ':' << r.aya_index;
        EXPECT_FALSE(r.sura_name.empty()) << r.sura_index << ':' << r.aya_index;
        if (!r.bismillah.empty()) {
            EXPECT_EQ(r.aya_index, 1) << r.sura_index;
            ++with_bismillah;
        }
    }
    EXPECT_EQ(suras.size(), 114U);
    EXPECT_EQ(*suras.begin(), 1);
    EXPECT_EQ(*suras.rbegin(), 114);
    // Every sura but Al-Fatihah, whose first verse is the bismillah, and At-Taubah.
    EXPECT_EQ(with_bismillah, 112U);

    EXPECT_EQ(records.front().sura_name, "Al-Fatihah");
    EXPECT_EQ(records.back().sura_index, 114);
    EXPECT_EQ(records.back().aya_index, 6);
}

std::string reference(const AyaRecord& r) {
    return std::to_string(r.sura_index) + ':' + std::to_string(r.aya_index);
}

bool has_digit(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool has_space_before_punctuation(std::string_view text) {
    constexpr std::string_view punctuation = ",.;:)?!";
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == ' ' && punctuation.find(text[i]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The footnote markers of the printed translation ("kisas59)") are gone, and
// with them every digit, since the translation holds no other. Taking them
// out left no double space and no space before punctuation: the one verse
// with such a space, 57:4 ("ke sana . Dan"), has it in the source.
TEST(BundledData, TranslationCarriesNoFootnoteMarkers) {
    const RecordList records = load_quran_xml(TAVRILO_BUNDLED_DATA_FILE);
    std::vector<std::string> with_digit;
    std::vector<std::string> with_double_space;
    std::vector<std::string> with_space_at_an_end;
    std::vector<std::string> with_space_before_punctuation;
    for (const AyaRecord& r : records) {
        const std::string_view t = r.translation;
        if (has_digit(t)) {
            with_digit.push_back(reference(r));
        }
        if (t.find("  ") != std::string_view::npos) {
            with_double_space.push_back(reference(r));
        }
        if (t.starts_with(' ') || t.ends_with(' ')) {
            with_space_at_an_end.push_back(reference(r));
        }
        if (has_space_before_punctuation(t)) {
            with_space_before_punctuation.push_back(reference(r));
        }
    }
    EXPECT_THAT(with_digit, ::testing::IsEmpty());
    EXPECT_THAT(with_double_space, ::testing::IsEmpty());
    EXPECT_THAT(with_space_at_an_end, ::testing::IsEmpty());
    EXPECT_THAT(with_space_before_punctuation, ::testing::ElementsAre("57:4"));
}

} // namespace
} // namespace tavrilo
