#pragma once

#include "text_matching/code_point_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrilo::detail {

// What one code point does to a normal form, worked out in advance for the
// code points below U+0800 (ASCII and the two-byte range of UTF-8, which
// holds the Arabic block) so that the loop over a text needs no branch on
// the character. A step writes `bytes` at the write position, then moves it
// by `length`, plus one for a cut right after a token (which keeps the
// space). Kept: length > 0, word = 1. Dropped: length 0, hold = 1.
// Cut: bytes is a space, cut = 1. Slow: the general path handles it.
struct TokenStep {
    std::array<char, 2> bytes{};
    std::uint8_t length = 0;
    std::uint8_t cut = 0;
    std::uint8_t hold = 0;
    std::uint8_t word = 0;
    std::uint8_t slow = 1;
};

enum class TokenForm : std::uint8_t { arabic_without_marks, indonesian };

// Steps 0 to U+07FF, and at SLOW_STEP a slow step for everything else.
inline constexpr std::size_t SLOW_STEP = 0x800;
using TokenSteps = std::array<TokenStep, SLOW_STEP + 1>;

// The steps of the program, made when it is built (code_point_data.h).
[[nodiscard]] const TokenSteps& token_steps(TokenForm form);

// The steps worked out from `table`.
[[nodiscard]] TokenSteps make_token_steps(TokenForm form, const CodePointTable& table);

// What the general path makes of one code point: the code points that stand
// for it in the form, each either kept in a token or a separator.
struct CodePointPieces {
    std::array<char32_t, 4> code_points{};
    std::array<bool, 4> kept{};
    std::size_t size = 0;
};

// False when the whole text has to take the plain way (plain_forms.h): NFD
// could reorder what the Arabic form keeps, or NFKC could change the text.
// U+0671 ALEF WASLA gives the kept U+0627; U+064E FATHA gives nothing; 'A'
// gives the kept 'a' in the Indonesian form.
[[nodiscard]] bool code_point_pieces(char32_t c, TokenForm form, const CodePointTable& table,
                                     CodePointPieces& pieces);
[[nodiscard]] inline bool code_point_pieces(char32_t c, TokenForm form, CodePointPieces& pieces) {
    return code_point_pieces(c, form, CodePointTable::instance(), pieces);
}

} // namespace tavrilo::detail
