// Both counting modes on the cases that tell the rules apart: overlapping
// token windows against non-overlapping substrings, whitespace, and case.
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

struct CountCase {
    std::string_view haystack;
    std::string_view needle;
    std::size_t whole_words;
    std::size_t contained;
};

constexpr CountCase COUNT_CASES[] = {
    {"a a a", "a a", 2, 1},
    {"aaaa", "aa", 0, 2},
    {"sayang yang", "yang", 1, 2},
    {"sayang yang", "ang", 0, 2},
    {"orang orang yang beriman", "orang", 2, 2},
    {"orang orang yang beriman", "orang yang", 1, 1},
    {"\u0628\u0627\u0644\u0644\u0647 \u0627\u0644\u0644\u0647", "\u0627\u0644\u0644\u0647", 1, 2},
    {"a b", "a b c", 0, 0},
    {"", "a", 0, 0},
    {"", "", 0, 0},
    {"a b", "", 0, 0},
    {"a b", " ", 0, 1},
    {"a\tb", "a b", 1, 0},
    {"  a \u3000 b\n", "a b", 1, 0},
    {"hari pembalasan", "hari pembalasan", 1, 1},
    {"Allah", "allah", 0, 0},
    {"allah allah", "allah", 2, 2},
    // A needle is split like the text: its own whitespace does not matter.
    {"a b", "\ta\u00A0 b ", 1, 0},
    // Containment crosses the space between tokens.
    {"orang yang", "g y", 0, 1},
    // Code points, not bytes: U+0627 ends with the byte A7.
    {"\u0627", "\xA7", 0, 0},
};

TEST(CountOccurrences, CountsEachCaseInBothModes) {
    for (const CountCase& c : COUNT_CASES) {
        EXPECT_EQ(count_occurrences(c.haystack, c.needle, true), c.whole_words)
            << '"' << c.haystack << "\" / \"" << c.needle << '"';
        EXPECT_EQ(count_occurrences(c.haystack, c.needle, false), c.contained)
            << '"' << c.haystack << "\" / \"" << c.needle << '"';
        if (!c.needle.empty()) {
            EXPECT_EQ(count_token_sequence(c.haystack, c.needle), c.whole_words)
                << '"' << c.haystack << "\" / \"" << c.needle << '"';
        }
    }
}

TEST(CountOccurrences, NormalFormCounterAgreesOnNormalForms) {
    for (const CountCase& c : COUNT_CASES) {
        const std::string haystack = normalize_indonesian(c.haystack);
        const std::string needle = normalize_indonesian(c.needle);
        for (const bool whole_word : {true, false}) {
            EXPECT_EQ(count_in_normal_forms(haystack, needle, whole_word),
                      count_occurrences(haystack, needle, whole_word))
                << '"' << haystack << "\" / \"" << needle << "\" whole_word " << whole_word;
        }
    }
    EXPECT_EQ(count_in_normal_forms("a a a", "a a", true), 2U);
    EXPECT_EQ(count_in_normal_forms("ab a ba", "a", true), 1U);
    EXPECT_EQ(count_in_normal_forms("\u0628\u0627\u0644\u0644\u0647 \u0627\u0644\u0644\u0647",
                                    "\u0627\u0644\u0644\u0647", false),
              2U);
}

// The places are the ones counted: as many, each holding the needle, from
// the left; whole-word windows may overlap, contained places do not.
TEST(PlacesInNormalForms, AreThePlacesThatTheCounterCounts) {
    for (const CountCase& c : COUNT_CASES) {
        const std::string haystack = normalize_indonesian(c.haystack);
        const std::string needle = normalize_indonesian(c.needle);
        for (const bool whole_word : {true, false}) {
            const std::vector<BytePlace> places =
                places_in_normal_forms(haystack, needle, whole_word);
            ASSERT_EQ(places.size(), count_in_normal_forms(haystack, needle, whole_word));
            for (std::size_t i = 0; i < places.size(); ++i) {
                EXPECT_EQ(haystack.substr(places[i].start, places[i].end - places[i].start),
                          needle);
                if (i > 0) {
                    EXPECT_LT(places[i - 1].start, places[i].start);
                }
            }
        }
    }
    EXPECT_EQ(places_in_normal_forms("a a a", "a a", true),
              (std::vector<BytePlace>{{0, 3}, {2, 5}}));
    EXPECT_EQ(places_in_normal_forms("a a a", "a a", false), (std::vector<BytePlace>{{0, 3}}));
    EXPECT_EQ(places_in_normal_forms("sayang yang", "yang", false),
              (std::vector<BytePlace>{{2, 6}, {7, 11}}));
}

TEST(CountOccurrences, ReadsIllFormedSequencesAsReplacementCharacters) {
    // Two different bad bytes are both U+FFFD, and so equal.
    EXPECT_EQ(count_occurrences("x\xFF y", "\xFE", false), 1U);
    EXPECT_EQ(count_occurrences("\xC0 b \xFF", "\xFE", true), 2U);
    EXPECT_EQ(count_occurrences("a\xFF", "\uFFFD", false), 1U);
    EXPECT_EQ(count_token_sequence("\xE2\x80 b", "\uFFFD b"), 1U);
}

} // namespace
} // namespace tavrilo
