// Counting with the marks kept: a mark the query writes must stand on the same
// letter of the verse, a letter typed bare matches it with any marks, and a
// sukun also matches a letter without vowel, tanwin or sukun. The texts are
// given as stored and brought into the marks-kept form first.
#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

std::size_t count(std::string_view verse, std::string_view query, bool whole_word) {
    return count_with_marks(normalize_arabic(verse, false),
                            MarkedNeedle(normalize_arabic(query, false)), whole_word);
}

struct MarkedCase {
    const char* name;
    std::string_view verse;
    std::string_view query;
    std::size_t whole_words;
    std::size_t contained;
};

// مَن "who", مِن "from", and the ways this text writes the noon of min.
constexpr std::string_view MAN = "\u0645\u064E\u0646";
constexpr std::string_view MIN = "\u0645\u0650\u0646";
constexpr std::string_view MIN_WORDS = "\u0645\u0650\u0646 \u0645\u0650\u0646\u06E2 "
                                       "\u0645\u0650\u0646\u06E1 \u0645\u0650\u0646\u064E";

const MarkedCase CASES[] = {
    {"a query's vowel must stand on the letter", "\u0645\u064E\u0646 \u0645\u0650\u0646", MAN, 1,
     1},
    {"the other vowel", "\u0645\u064E\u0646 \u0645\u0650\u0646", MIN, 1, 1},
    {"a bare query matches every spelling", "\u0645\u064E\u0646 \u0645\u0650\u0646", "\u0645\u0646",
     2, 2},
    {"a bare letter of the query matches any marks",
     "\u0645\u064E\u0646\u06E1 \u0645\u064E\u0646\u06E2 \u0645\u064E\u0651\u0646", MAN, 3, 3},
    {"min with no mark, small meem, sukun or fatha on the noon", MIN_WORDS, MIN, 4, 4},
    {"a sukun matches a noon without vowel, tanwin or sukun", MIN_WORDS, "\u0645\u0650\u0646\u0652",
     3, 3},
    {"a sukun written as U+06E1 in the query", MIN_WORDS, "\u0645\u0650\u0646\u06E1", 3, 3},
    {"a sukun is not met by a shadda with a vowel", "\u0645\u0650\u0646\u0651\u064E",
     "\u0645\u0650\u0646\u0652", 0, 0},
    {"a shadda alone is no vowel", "\u0645\u0650\u0646\u0651", "\u0645\u0650\u0646\u0652", 1, 1},
    {"every mark of the query, not only one",
     "\u0627\u0644\u0635\u064E\u0644\u064E\u0648\u0629\u064E", "\u0627\u0644\u0635\u064E\u0651", 0,
     0},
    // ٱلصَّلَوٰةَ, the accusative, against the genitive inside وَٱلصَّلَوٰةِۚ
    {"the case ending decides",
     "\u0648\u064E\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u0650\u06DA",
     "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E", 0, 0},
    {"the genitive found inside the word only by containment",
     "\u0648\u064E\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u0650\u06DA",
     "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u0650", 0, 1},
    // ؤ is waw with the hamza mark: it finds only that waw, and و finds both.
    {"waw with hamza",
     "\u0645\u064F\u0624\u0652\u0645\u0650\u0646 \u0645\u064F\u0648\u0645\u0650\u0646",
     "\u0645\u0624\u0645\u0646", 1, 1},
    {"bare waw", "\u0645\u064F\u0624\u0652\u0645\u0650\u0646 \u0645\u064F\u0648\u0645\u0650\u0646",
     "\u0645\u0648\u0645\u0646", 2, 2},
    {"yeh with hamza", "\u0633\u064E\u064A\u0651\u0650\u0626\u064E\u0629 \u0633\u064A\u064A\u0629",
     "\u0626", 0, 1},
    // Containment goes unit by unit along the form, spaces included, and
    // counts from the left without overlapping.
    {"containment across the space", "\u0628\u064E \u062A\u064E\u062A", "\u0628\u064E \u062A\u064E",
     0, 1},
    {"a space is no letter", "\u0628\u062A", "\u0628 \u062A", 0, 0},
    {"no overlapping containment", "\u0628\u064E\u0628\u064E\u0628\u064E",
     "\u0628\u064E\u0628\u064E", 0, 1},
    {"overlapping whole words", "\u0628\u064E \u0628\u064E \u0628\u064E",
     "\u0628\u064E \u0628\u064E", 2, 1},
    {"a needle longer than the text", "\u0628\u064E", "\u0628\u064E\u0628", 0, 0},
    {"an empty needle", "\u0628\u064E", "", 0, 0},
};

TEST(CountWithMarks, CountsEachCaseInBothModes) {
    for (const MarkedCase& c : CASES) {
        EXPECT_EQ(count(c.verse, c.query, true), c.whole_words) << c.name;
        EXPECT_EQ(count(c.verse, c.query, false), c.contained) << c.name;
    }
}

// Without marks in the query, the marks kept or ignored count alike.
TEST(CountWithMarks, ABareQueryCountsAsWithTheMarksIgnored) {
    const std::string verse = "\u0648\u064E\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670"
                              "\u0629\u0650\u06DA \u0645\u0650\u0646\u06E2 \u0645\u064E\u0646 "
                              "\u0645\u064F\u0624\u0652\u0645\u0650\u0646\u064F\u0648\u0646\u064E";
    for (const std::string_view query :
         {"\u0627\u0644\u0635\u0644\u0648\u0629", "\u0645\u0646", "\u0646 \u0645",
          "\u0645\u0648\u0645\u0646\u0648\u0646", "\u0644"}) {
        for (const bool whole_word : {true, false}) {
            EXPECT_EQ(count(verse, query, whole_word),
                      count_in_normal_forms(normalize_arabic(verse, true),
                                            normalize_arabic(query, true), whole_word))
                << query << (whole_word ? " (whole words)" : " (containment)");
        }
    }
}

TEST(PlacesWithMarks, CoverEachMatchWithTheMarksOfItsLastLetter) {
    // "مَنۡ مِنۢ" with marks kept: م fatha ن sukun, space, م kasra ن.
    const std::string form =
        normalize_arabic("\u0645\u064E\u0646\u06E1 \u0645\u0650\u0646\u06E2", false);
    ASSERT_EQ(form, "\u0645\u064E\u0646\u0652 \u0645\u0650\u0646");
    EXPECT_EQ(places_with_marks(form, MarkedNeedle("\u0645\u0646"), true),
              (std::vector<BytePlace>{{0, 8}, {9, 15}}));
    EXPECT_EQ(places_with_marks(form, MarkedNeedle("\u0645\u0650\u0646"), true),
              (std::vector<BytePlace>{{9, 15}}));
    EXPECT_EQ(places_with_marks(form, MarkedNeedle("\u0646 \u0645"), false),
              (std::vector<BytePlace>{{4, 13}}));
}

TEST(ReadMarkedUnits, PutsEachMarkOnTheLetterBeforeIt) {
    const std::vector<MarkedUnit> units = read_marked_units("\u0628\u064E\u0651 \u0661");
    ASSERT_EQ(units.size(), 3U);
    EXPECT_EQ(units[0].base, U'\u0628');
    EXPECT_EQ(units[0].marks, mark_bit(U'\u064E') | mark_bit(U'\u0651'));
    EXPECT_EQ(units[0].end, 6U);
    EXPECT_EQ(units[1].base, U' ');
    EXPECT_EQ(units[2].base, U'\u0661');
    EXPECT_EQ(units[2].marks, 0);
}

} // namespace
} // namespace tavrilo
