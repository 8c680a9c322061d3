// The counter of the word-forms mode over a normal form.
#include "base/whitespace.h"
#include "family_texts.h"
#include "word_forms/family_count.h"

#include <gtest/gtest.h>
#include <string_view>

namespace tavrilo {
namespace {

const WordFamilies& families() {
    static const WordFamilies built(records_of({
        {"ٱلصَّلَوٰةَ وَٱلصَّلَوٰةِ", "Maha Pengampun lagi Maha Penyayang, ampunan dan sayang, ampun"},
    }));
    return built;
}

TEST(FamilyCount, EveryStartOfConsecutiveFormsCounts) {
    const SideFamilies& side = families().indonesian();
    const std::string text = "maha pengampun lagi maha penyayang ampunan maha maha";
    struct Case {
        const char* query;
        std::size_t count;
        std::vector<BytePlace> places;
    };
    const Case cases[] = {
        {"ampun", 2, {{5, 14}, {35, 42}}},
        {"Maha Pengampun", 1, {{0, 14}}},
        {"maha sayang", 1, {{20, 34}}},
        {"maha maha", 1, {{43, 52}}}, // overlapping starts count, as in whole-word mode
        {"maha", 4, {{0, 4}, {20, 24}, {43, 47}, {48, 52}}},
        {"lagi zzz", 0, {}}, // a word of no family matches nothing
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<FamilyId> query = families().indonesian_query(c.query);
        EXPECT_EQ(count_family_sequence(text, query, side), c.count) << c.query;
        EXPECT_EQ(family_places(text, query, side), c.places) << c.query;
        // The same count over the tokens given by their families.
        std::vector<FamilyId> tokens;
        for (const std::string_view token : split_tokens(text)) {
            tokens.push_back(side.family_of_token(token));
        }
        EXPECT_EQ(FamilySequence(query, side).count(tokens), c.count) << c.query;
    }
}

TEST(FamilyCount, AKeyboardSpellingFindsTheMushafForms) {
    const std::vector<FamilyId> query = families().arabic_query("الصلاة");
    EXPECT_EQ(count_family_sequence("الصلوة والصلوة الصلاة", query, families().arabic()), 2u);
    EXPECT_EQ(count_family_sequence("", query, families().arabic()), 0u);
}

} // namespace
} // namespace tavrilo
