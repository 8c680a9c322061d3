#pragma once

#include <string>
#include <string_view>

namespace tavrilo {

// The suggestions compare words code point by code point; these convert
// between the UTF-8 of the records and UTF-32. Malformed UTF-8 reads as
// U+FFFD, as everywhere else in the program.
[[nodiscard]] std::u32string to_code_points(std::string_view utf8);
// The same into `out`, whose buffer a loop over many words can reuse.
void to_code_points_into(std::string_view utf8, std::u32string& out);
[[nodiscard]] std::string code_points_to_utf8(std::u32string_view code_points);

} // namespace tavrilo
