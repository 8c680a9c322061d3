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
