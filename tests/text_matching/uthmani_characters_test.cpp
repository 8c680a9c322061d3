// How each character of Uthmani text fares in the Arabic normal form, in both
// settings, checked on every code point of each group between two letters.
#include "code_point_text.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <vector>

namespace tavrilo {
namespace {

// Each value is turned into an exact expected string by expected_between_letters. `removed` and
// `space` both drop the character and differ in whether the letters around it end up in one token
// or two.
enum class Fate {
    removed,  // gone, the letters on either side stay in one token
    space,    // a separator between two tokens
    stays,    // part of the token
    replaced, // part of the token as `replacement`
};

// `replacement` is read only when the fate is `replaced`; its empty default lets the other fates
// be written as {Fate::removed}. It holds a string and not one character because a letter may turn
// into two code points, as U+0624 turns into waw and U+0654 when marks are kept.
struct Setting {
    Fate fate;
    std::u32string replacement = {};
};

// Code points that share one outcome in both settings. Listing a code point here also takes it out
// of the sweep over the Arabic block in the last test, so its entry must state the full
// expectation. `name` appears in failure messages.
struct Group {
    const char* name;
    std::vector<char32_t> code_points;
    Setting marks_ignored;
    Setting marks_kept;
};

// Both ends are included: range(0x064B, 0x0652) gives eight code points. If first is above last
// the result is empty, and a group built from it would check nothing. `last` must be below the
// largest char32_t value, or the loop condition would never become false.
std::vector<char32_t> range(char32_t first, char32_t last) {
    std::vector<char32_t> out;
    for (char32_t c = first; c <= last; ++c) {
        out.push_back(c);
    }
    return out;
}

using testing::utf8;

// The table is built on the first call and handed out by reference, so both tests walk the same
// list.
const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        // With the marks kept, the marks that decide a letter's reading stay on
        // the letter before them; every other nonspacing mark is dropped.
        {"harakat", range(0x064B, 0x0652), {Fate::removed}, {Fate::stays}},
        {"maddah and hamza above and below", range(0x0653, 0x0655), {Fate::removed}, {Fate::stays}},
        {"open kasratan", {0x0656}, {Fate::removed}, {Fate::replaced, U"\u064D"}},
        {"open fathatan", {0x0657}, {Fate::removed}, {Fate::replaced, U"\u064B"}},
        {"open dammatan", {0x065E}, {Fate::removed}, {Fate::replaced, U"\u064C"}},
        {"further vowel signs", range(0x0658, 0x065D), {Fate::removed}, {Fate::removed}},
        {"wavy hamza below", {0x065F}, {Fate::removed}, {Fate::removed}},
        {"honorifics and small high letters",
         range(0x0610, 0x061A),
         {Fate::removed},
         {Fate::removed}},
        {"superscript alef", {0x0670}, {Fate::removed}, {Fate::stays}},
        {"small high pause marks", range(0x06D6, 0x06DC), {Fate::removed}, {Fate::removed}},
        {"end of ayah", {0x06DD}, {Fate::space}, {Fate::space}},
        {"start of rub el hizb", {0x06DE}, {Fate::space}, {Fate::space}},
        {"small high zeros", {0x06DF, 0x06E0}, {Fate::removed}, {Fate::removed}},
        {"small high dotless head of khah, the sukun",
         {0x06E1},
         {Fate::removed},
         {Fate::replaced, U"\u0652"}},
        {"small high meem, small low seen, small high madda",
         range(0x06E2, 0x06E4),
         {Fate::removed},
         {Fate::removed}},
        {"small waw and small yeh", {0x06E5, 0x06E6}, {Fate::stays}, {Fate::stays}},
        {"small high yeh and noon", {0x06E7, 0x06E8}, {Fate::removed}, {Fate::removed}},
        {"place of sajdah", {0x06E9}, {Fate::space}, {Fate::space}},
        {"stop signs and small low meem", range(0x06EA, 0x06ED), {Fate::removed}, {Fate::removed}},
        {"tatweel", {0x0640}, {Fate::removed}, {Fate::removed}},
        {"alef with madda, hamza above, hamza below",
         {0x0622, 0x0623, 0x0625},
         {Fate::replaced, U"\u0627"},
         {Fate::replaced, U"\u0627"}},
        {"alef wasla", {0x0671}, {Fate::replaced, U"\u0627"}, {Fate::replaced, U"\u0627"}},
        {"alef maksura", {0x0649}, {Fate::replaced, U"\u064A"}, {Fate::replaced, U"\u064A"}},
        // A letter with the hamza: the letter and the hamza mark on it.
        {"waw with hamza above",
         {0x0624},
         {Fate::replaced, U"\u0648"},
         {Fate::replaced, U"\u0648\u0654"}},
        {"yeh with hamza above",
         {0x0626},
         {Fate::replaced, U"\u064A"},
         {Fate::replaced, U"\u064A\u0654"}},
        {"heh with yeh above",
         {0x06C0},
         {Fate::replaced, U"\u06D5"},
         {Fate::replaced, U"\u06D5\u0654"}},
        {"heh goal with hamza above",
         {0x06C2},
         {Fate::replaced, U"\u06C1"},
         {Fate::replaced, U"\u06C1\u0654"}},
        {"yeh barree with hamza above",
         {0x06D3},
         {Fate::replaced, U"\u06D2"},
         {Fate::replaced, U"\u06D2\u0654"}},
        {"hamza", {0x0621}, {Fate::stays}, {Fate::stays}},
        {"teh marbuta and yeh", {0x0629, 0x064A}, {Fate::stays}, {Fate::stays}},
        {"Arabic-Indic digits", range(0x0660, 0x0669), {Fate::stays}, {Fate::stays}},
        {"extended Arabic-Indic digits", range(0x06F0, 0x06F9), {Fate::stays}, {Fate::stays}},
        {"Arabic punctuation", {0x060C, 0x061B, 0x061F, 0x06D4}, {Fate::space}, {Fate::space}},
        {"format characters",
         {0x0600, 0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x061C, 0x200C, 0x200D, 0x200F},
         {Fate::space},
         {Fate::space}},
    };
    return all;
}

// Between beh and teh, so that each fate shows in the tokens around it.
std::string expected_between_letters(char32_t c, const Setting& setting) {
    // The normal form leaves both letters as they are, so a difference in the result comes from
    // the character between them.
    const std::string beh = "\u0628";
    const std::string teh = "\u062A";
    switch (setting.fate) {
    case Fate::removed:
        return beh + teh;
    case Fate::space:
        return beh + " " + teh;
    case Fate::stays:
        return beh + utf8(c) + teh;
    // Leaves the switch for the code below, while the other fates return at once. Without a
    // default label the compiler can warn when a new fate is not handled.
    case Fate::replaced:
        break;
    }
    // The pieces are appended in their order: U+0624 with marks kept gives beh, waw, hamza above,
    // teh. An empty replacement would give the same string as `removed`.
    std::string replacement;
    for (const char32_t piece : setting.replacement) {
        replacement += utf8(piece);
    }
    return beh + replacement + teh;
}

TEST(UthmaniCharacters, FareAsTheirGroupInBothSettings) {
    for (const Group& group : groups()) {
        for (const char32_t c : group.code_points) {
            // The leading beh gives a mark a letter to belong to. With none before it, a deciding
            // mark is dropped, and the groups that expect `stays` with marks kept would fail.
            const std::string text = "\u0628" + utf8(c) + "\u062A";
            // The cast makes the stream print the code point as a number, to which std::hex
            // applies.
            EXPECT_EQ(normalize_arabic(text, true),
                      expected_between_letters(c, group.marks_ignored))
                << group.name << ", U+" << std::hex << static_cast<std::uint32_t>(c);
            EXPECT_EQ(normalize_arabic(text, false), expected_between_letters(c, group.marks_kept))
                << group.name << ", U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

// The counterpart of the table: a letter without an entry must come through unchanged, so the
// expected text is the input itself.
TEST(UthmaniCharacters, EveryOtherLetterOfTheArabicBlockStaysInBothSettings) {
    // The list also holds code points outside the block, such as U+200C, which the loop below
    // never reaches.
    std::vector<char32_t> listed;
    for (const Group& group : groups()) {
        listed.insert(listed.end(), group.code_points.begin(), group.code_points.end());
    }
    int letters = 0;
    for (char32_t c = 0x0600; c <= 0x06FF; ++c) {
        // Only general category Lo is swept. Marks, digits and punctuation are passed over, and so
        // are tatweel and the small waw and yeh, which are modifier letters (Lm) and have entries
        // in the table.
        if (u_charType(static_cast<UChar32>(c)) != U_OTHER_LETTER ||
            std::find(listed.begin(), listed.end(), c) != listed.end()) {
            continue;
        }
        ++letters;
        const std::string text = "\u0628" + utf8(c) + "\u062A";
        EXPECT_EQ(normalize_arabic(text, true), text)
            << "U+" << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_EQ(normalize_arabic(text, false), text)
            << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // Shows that the loop tested something: a filter that skipped everything would otherwise let
    // the test pass. A lower bound still holds if ICU's Unicode data gains letters in this block.
    EXPECT_GT(letters, 100);
}

} // namespace
} // namespace tavrilo
