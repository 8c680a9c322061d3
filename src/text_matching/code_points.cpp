#include "text_matching/code_points.h"

#include "base/utf8_reading.h"

#include <cstdint>
#include <unicode/utf8.h>

namespace tavrilo {

std::u32string to_code_points(std::string_view utf8) {
    std::u32string out;
    to_code_points_into(utf8, out);
    return out;
}

void to_code_points_into(std::string_view utf8, std::u32string& out) {
    // At most one code point a byte: written in place, then cut to length.
    out.resize(utf8.size());
    std::size_t length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // ASCII and the two-byte letters (the Arabic ones among them) are
        // read here; anything else, malformed input too, by the full reader.
        if (bytes[pos] < 0x80) {
            out[length++] = bytes[pos++];
        } else if (bytes[pos] >= 0xC2 && bytes[pos] <= 0xDF && pos + 1 < utf8.size() &&
                   (bytes[pos + 1] & 0xC0) == 0x80) {
            out[length++] =
                static_cast<char32_t>(((bytes[pos] & 0x1Fu) << 6) | (bytes[pos + 1] & 0x3Fu));
            pos += 2;
        } else {
            out[length++] = detail::next_code_point(utf8, pos);
        }
    }
    out.resize(length);
}

std::string code_points_to_utf8(std::u32string_view code_points) {
    std::string out(code_points.size() * 4, '\0');
    std::size_t length = 0;
    for (const char32_t c : code_points) {
        U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out.data()), length, c);
    }
    out.resize(length);
    return out;
}

} // namespace tavrilo
