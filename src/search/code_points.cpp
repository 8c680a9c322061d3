/*
 * Turns UTF-8 text into code points and back.
 */
#include "search/code_points.h"

#include "base/utf8_reading.h"

#include <cstdint>
#include <unicode/utf8.h>

namespace tavrilo {

std::u32string to_code_points(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        out.push_back(detail::next_code_point(utf8, pos));
    }
    return out;
}

std::string to_utf8(std::u32string_view code_points) {
    // A code point takes at most four bytes in UTF-8. The append below does not check for room, so
    // it relies on this size; the resize cuts off the rest.
    std::string out(code_points.size() * 4, '\0');
    std::size_t length = 0;
    for (const char32_t c : code_points) {
        U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out.data()), length, c);
    }
    out.resize(length);
    return out;
}

} // namespace tavrilo
