#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The 29 whitespace characters: general category Zs, or bidirectional class
// WS, B or S. Neither std::isspace nor ICU's whitespace properties give this set.
[[nodiscard]] bool is_whitespace(char32_t c);

// Removes whitespace from both ends.
[[nodiscard]] std::string_view trim(std::string_view text);

// Whether `text` is empty or whitespace only, as trim(text).empty(), reading
// no further than the first character that is not whitespace.
[[nodiscard]] bool is_blank(std::string_view text);

// Cuts at runs of whitespace; no empty tokens.
[[nodiscard]] std::vector<std::string_view> split_tokens(std::string_view text);

// Replaces each run of whitespace by one U+0020.
[[nodiscard]] std::string collapse_whitespace(std::string_view text);

} // namespace tavrilo
