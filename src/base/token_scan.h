#pragma once

#include "base/utf8_reading.h"
#include "base/whitespace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrilo {

namespace detail {

// How a byte of UTF-8 bears on finding whitespace. Only the ASCII
// whitespace and the lead bytes of U+0085, U+00A0, U+1680 and U+2000 to
// U+3000 can start one; any other byte, malformed or not, belongs to a word,
// since a UTF-8 reader never reads it together with one of those bytes.
enum ByteKind : std::uint8_t { WORD_BYTE, ASCII_SPACE, MAY_START_SPACE };

inline constexpr std::array<ByteKind, 256> BYTE_KINDS = [] {
    std::array<ByteKind, 256> kinds{};
    for (unsigned c = 0; c < 0x80; ++c) {
        if (c == ' ' || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F)) {
            kinds[c] = ASCII_SPACE;
        }
    }
    for (const unsigned lead : {0xC2u, 0xE1u, 0xE2u, 0xE3u}) {
        kinds[lead] = MAY_START_SPACE;
    }
    return kinds;
}();

// Whether the character at `pos` is whitespace (is_whitespace of the code
// point a UTF-8 reader finds there); moves `pos` past it.
inline bool whitespace_at(std::string_view text, std::size_t& pos) {
    switch (BYTE_KINDS[static_cast<unsigned char>(text[pos])]) {
    case WORD_BYTE:
        ++pos;
        return false;
    case ASCII_SPACE:
        ++pos;
        return true;
    case MAY_START_SPACE:
        break;
    }
    return is_whitespace(detail::next_code_point(text, pos));
}

// The position of the first byte from `pos` on that may not belong to a
// word (or is a control character), or `size`.
inline std::size_t skip_word_bytes(const unsigned char* bytes, std::size_t pos, std::size_t size) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: a byte up to 0x20, or one of the lead bytes
    // C2 and E1 to E3, ends the stretch.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i lead_c2 = _mm_set1_epi8(static_cast<char>(0xC2));
    const __m128i lead_e1 = _mm_set1_epi8(static_cast<char>(0xE1));
    const __m128i two = _mm_set1_epi8(2);
    while (pos + 16 <= size) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(chunk, space), chunk);
        const __m128i from_e1 = _mm_sub_epi8(chunk, lead_e1);
        const __m128i e1_to_e3 = _mm_cmpeq_epi8(_mm_min_epu8(from_e1, two), from_e1);
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(low, _mm_cmpeq_epi8(chunk, lead_c2)), e1_to_e3);
        const int mask = _mm_movemask_epi8(stops);
        if (mask != 0) {
            return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
        pos += 16;
    }
#endif
    while (pos < size && BYTE_KINDS[bytes[pos]] == WORD_BYTE) {
        ++pos;
    }
    return pos;
}

} // namespace detail

// Calls `visit` with each run of text between whitespace, in order: the
// tokens of split_tokens, without a list of them. Most bytes of a token are
// passed over sixteen at a time.
template <class Visit> void for_each_token(std::string_view text, Visit&& visit) {
    using detail::skip_word_bytes;
    using detail::whitespace_at;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (whitespace_at(text, pos)) {
            continue;
        }
        std::size_t end = pos; // past the last character of the run so far
        while (pos < text.size()) {
            // Most of a word is bytes that cannot start whitespace.
            pos = skip_word_bytes(bytes, pos, text.size());
            end = pos;
            if (pos == text.size() || whitespace_at(text, pos)) {
                break;
            }
            end = pos;
        }
        visit(text.substr(start, end - start));
    }
}

} // namespace tavrilo
