#include "base/whitespace.h"

#include "base/token_scan.h"
#include "base/utf8_reading.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavrilo {

namespace {

using detail::next_code_point;

// The characters of general category Zs or bidirectional class WS, B or S,
// written out: no ICU property gives exactly this set.
constexpr std::array<char32_t, 29> WHITESPACE{
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020,
    0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
    0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

// Position of the first code point at or after `pos` for which
// is_whitespace(c) == want, or text.size().
std::size_t skip_while(std::string_view text, std::size_t pos, bool want) {
    while (pos < text.size()) {
        std::size_t next = pos;
        if (is_whitespace(next_code_point(text, next)) != want) {
            return pos;
        }
        pos = next;
    }
    return pos;
}

} // namespace

bool is_whitespace(char32_t c) {
    if (c > 0x3000) {
        return false;
    }
    return std::binary_search(WHITESPACE.begin(), WHITESPACE.end(), c);
}

std::string_view trim(std::string_view text) {
    std::size_t begin = skip_while(text, 0, true);
    std::size_t end = begin;
    std::size_t pos = begin;
    while (pos < text.size()) {
        if (!is_whitespace(next_code_point(text, pos))) {
            end = pos;
        }
    }
    return text.substr(begin, end - begin);
}

bool is_blank(std::string_view text) {
    return skip_while(text, 0, true) == text.size();
}

std::vector<std::string_view> split_tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for_each_token(text, [&tokens](std::string_view token) { tokens.push_back(token); });
    return tokens;
}

std::string collapse_whitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = skip_while(text, pos, false);
        out.append(text.substr(pos, end - pos));
        if (end == text.size()) {
            break;
        }
        out.push_back(' ');
        pos = skip_while(text, end, true);
    }
    return out;
}

} // namespace tavrilo
