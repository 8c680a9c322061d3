#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tavrilo {

// Reads a whole number as the data file writes its indices: whitespace
// around it, an optional sign, digits of any script (category Nd), single
// underscores between digits. " +0_12 " and "١٢" both give 12; "1.0",
// "0x0C" and "1__2" give nothing, as does a value beyond 64 bits.
[[nodiscard]] std::optional<std::int64_t> parse_whole_number(std::string_view text);

// What parse_whole_number found, telling a value beyond 64 bits apart from
// text that is not a whole number at all.
struct WholeNumberReading {
    std::optional<std::int64_t> value;
    bool out_of_range = false; // well-formed, but beyond 64 bits
};

[[nodiscard]] WholeNumberReading read_whole_number(std::string_view text);

// 1234567 -> "1,234,567"; 999 -> "999".
[[nodiscard]] std::string format_grouped(std::int64_t value);

// `value` in decimal digits, a minus sign before a negative one, as
// std::to_string writes it, without a string of its own: for texts that
// hold many numbers.
class DecimalDigits final {
public:
    explicit DecimalDigits(std::integral auto value)
        : size_(static_cast<std::size_t>(std::to_chars(digits_, std::end(digits_), value).ptr -
                                         digits_)) {}
    [[nodiscard]] std::string_view text() const { return {digits_, size_}; }

private:
    char digits_[24]; // 20 digits and a sign at the most
    std::size_t size_;
};

inline void append_decimal(std::string& out, std::integral auto value) {
    out += DecimalDigits(value).text();
}

} // namespace tavrilo
