#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unicode/utf8.h>

namespace tavrilo::detail {

// Reads the code point at `pos` and moves past it. Malformed UTF-8 never
// stops a reader: each maximal ill-formed subsequence (a stray byte, or the
// start of a sequence that breaks off) reads as one U+FFFD.
inline char32_t next_code_point(std::string_view text, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (bytes[pos] < 0x80) {
        return bytes[pos++];
    }
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, pos, text.size(), c);
    return static_cast<char32_t>(c);
}

} // namespace tavrilo::detail

namespace tavrilo {

// The number of code points of `text`, a malformed sequence counting as one
// as ICU steps over it.
[[nodiscard]] inline std::size_t code_point_count(std::string_view text) {
    // ASCII, the most of every text here, is one byte a code point.
    std::size_t count = 0;
    while (count < text.size() && static_cast<unsigned char>(text[count]) < 0x80) {
        ++count;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (auto offset = static_cast<std::int32_t>(count); offset < length; ++count) {
        U8_FWD_1(bytes, offset, length);
    }
    return count;
}

} // namespace tavrilo
