#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unicode/utf8.h>

namespace tavrilo::testing {

// One code point as UTF-8; the tests build their inputs from code points.
inline std::string utf8(char32_t c) {
    std::string out(4, '\0');
    std::size_t length = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<std::uint8_t*>(out.data()), length, c);
    out.resize(length);
    return out;
}

} // namespace tavrilo::testing
