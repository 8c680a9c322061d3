#include "base/number_text.h"

#include "base/whitespace.h"

#include <limits>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace tavrilo {

WholeNumberReading read_whole_number(std::string_view text) {
    text = trim(text);
    // ICU's UTF-8 macros count in int32_t; no number is that long anyway.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t pos = 0;

    bool negative = false;
    if (pos < length && (bytes[pos] == '+' || bytes[pos] == '-')) {
        negative = bytes[pos] == '-';
        ++pos;
    }

    // The magnitude may reach 2^63 for a negative number only.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    bool overflow = false;
    bool need_digit = true; // at the start, after the sign and after an underscore

    while (pos < length) {
        UChar32 c;
        U8_NEXT(bytes, pos, length, c);
        if (c >= 0 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
            const auto digit = static_cast<std::uint64_t>(u_charDigitValue(c));
            // The rest is still read: a malformed tail makes it no number at all.
            if (magnitude > (limit - digit) / 10) {
                overflow = true;
            }
            if (!overflow) {
                magnitude = magnitude * 10 + digit;
            }
            need_digit = false;
        } else if (c == '_' && !need_digit) {
            need_digit = true;
        } else {
            return {};
        }
    }
    if (need_digit) {
        return {};
    }
    if (overflow) {
        return {.value = std::nullopt, .out_of_range = true};
    }
    if (negative) {
        // -(2^63) has no positive counterpart in int64_t; build it from -(2^63 - 1).
        return {.value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1};
    }
    return {.value = static_cast<std::int64_t>(magnitude)};
}

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
    return read_whole_number(text).value;
}

std::string format_grouped(std::int64_t value) {
    // Work on the magnitude as unsigned so that the lowest int64_t has one too.
    std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    std::string reversed;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            reversed.push_back(',');
        }
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0) {
        reversed.push_back('-');
    }
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace tavrilo
