/*
 * Checks reading whole numbers from text and writing them with grouped digits. Reading has three
 * outcomes: a value, no number at all, or a number too large for 64 bits, which read_whole_number
 * reports through out_of_range while parse_whole_number gives just the value or nothing. The
 * tables of cases hold the accepted forms, the rejected ones and the values on both sides of the
 * 64-bit limits.
 */
#include "base/number_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string_view>

namespace tavrilo {
namespace {

struct NumberCase {
    std::string_view text;
    std::optional<std::int64_t> value;
};

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(ParseWholeNumber, ReadsEveryAdmittedForm) {
    // Surrounding whitespace is dropped, one sign may lead, single underscores may stand between
    // digits, and decimal digits of different scripts may mix, as in the case that gives 1234.
    // Leading zeros do not count towards the size: MAX with three of them still fits.
    const NumberCase cases[] = {
        {"0", 0},
        {"12", 12},
        {"007", 7},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"+0_12", 12},
        {"1_2", 12},
        {"1_000_000", 1000000},
        {"  42  ", 42},
        {"\t\n\r\v\f42\x1c", 42},
        {"\u00a0\u3000\u2028-3\u202f\u205f\u0085", -3},
        {"\u0661\u0662", 12},        // Arabic-Indic
        {"\u06f1\u06f2\u06f3", 123}, // extended Arabic-Indic
        {"\uff17", 7},               // fullwidth
        {"1\u0662\u06f3\uff14", 1234},
        {"\u0661_\u0662", 12},
        {"-\u0969", -3},   // Devanagari
        {"\U0001D7D7", 9}, // mathematical bold digit nine, outside the BMP
        {"9223372036854775807", MAX},
        {"-9223372036854775808", MIN},
        {"0009223372036854775807", MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_whole_number(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ParseWholeNumber, RejectsEverythingElse) {
    // The last case gives its length explicitly, since a plain literal would end at the NUL and
    // read as a valid "1".
    const std::string_view cases[] = {
        "",
        " ",
        "\u3000\t",
        "+",
        "-",
        "1.0",
        "1e3",
        "12a",
        "a12",
        "1,2",
        "0x0C",
        "1__2",
        "_1",
        "1_",
        "+_1",
        "+-1",
        "--1",
        "+ 1",
        "1 2",
        "\u0660.5",
        "\u00bd", // vulgar fraction: a number, but not category Nd
        "\u2460", // circled digit one: category No
        "\u0664\u0665\u0666x",
        "1\u200b", // zero width space is not whitespace here
        "\xff",    // malformed UTF-8
        "1\xc0\x80",
        std::string_view("1\0", 2),
    };
    for (const auto text : cases) {
        EXPECT_EQ(parse_whole_number(text), std::nullopt) << '"' << text << '"';
        // Malformed text must not pass for an overflow, so both answers are checked.
        EXPECT_FALSE(read_whole_number(text).out_of_range) << '"' << text << '"';
    }
}

TEST(ParseWholeNumber, ValuesBeyond64BitsAreOutOfRange) {
    // The first two lie one step beyond MAX and MIN. 18446744073709551616 is 2^64, which would
    // wrap to 0 in unsigned 64-bit arithmetic; the last case is the same number with underscores.
    const std::string_view cases[] = {
        "9223372036854775808",  "-9223372036854775809",       "99999999999999999999999",
        "18446744073709551616", "1_8446_7440_7370_9551_6160",
    };
    for (const auto text : cases) {
        const WholeNumberReading reading = read_whole_number(text);
        EXPECT_EQ(reading.value, std::nullopt) << text;
        EXPECT_TRUE(reading.out_of_range) << text;
    }
    // A malformed tail wins over the overflow: this is no number at all.
    EXPECT_FALSE(read_whole_number("99999999999999999999x").out_of_range);
}

TEST(FormatGrouped, GroupsOfThreeFromTheRight) {
    const struct {
        std::int64_t value;
        std::string_view text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {6236, "6,236"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {MAX, "9,223,372,036,854,775,807"},
        {MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_grouped(c.value), c.text) << c.value;
    }
}

} // namespace
} // namespace tavrilo
