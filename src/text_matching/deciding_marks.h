#pragma once

#include <cstdint>

namespace tavrilo {

// The marks that decide how a letter reads when the marks are kept, one bit
// each: the harakat U+064B to U+0652, maddah and hamza above and below
// U+0653 to U+0655 and the dagger alef U+0670. A letter's marks are a set:
// their order and repeats say nothing.
using MarkSet = std::uint16_t;

inline constexpr char32_t SUKUN = U'\u0652';

// The deciding mark that `c` writes, with this text's other spellings read
// as the mark they stand for, or 0 for any other character. U+06E1 (small
// high dotless head of khah) is the sukun U+0652; the "open" tanwin U+0657,
// U+065E and U+0656 are fathatan, dammatan and kasratan; U+064E is itself.
[[nodiscard]] constexpr char32_t deciding_mark(char32_t c) {
    switch (c) {
    case U'\u06E1':
        return SUKUN;
    case U'\u0657':
        return U'\u064B';
    case U'\u065E':
        return U'\u064C';
    case U'\u0656':
        return U'\u064D';
    case U'\u0670':
        return c;
    default:
        return c >= U'\u064B' && c <= U'\u0655' ? c : 0;
    }
}

// The bit of a deciding mark (as deciding_mark gives it) in a MarkSet.
[[nodiscard]] constexpr MarkSet mark_bit(char32_t mark) {
    return mark == U'\u0670' ? MarkSet{1U << 11} : static_cast<MarkSet>(1U << (mark - U'\u064B'));
}

// The vowels, the tanwin and the sukun: a letter that carries none of them
// is read as quiescent, as if it had a sukun (this text writes an assimilated
// noon with no mark or with U+06E2, which is not kept: مِن, مِنۢ, مِنۡ are
// one word).
inline constexpr MarkSet VOWEL_TANWIN_SUKUN =
    mark_bit(U'\u064B') | mark_bit(U'\u064C') | mark_bit(U'\u064D') | mark_bit(U'\u064E') |
    mark_bit(U'\u064F') | mark_bit(U'\u0650') | mark_bit(SUKUN);

// Whether a letter of the query with `query` marks stands for a letter of
// the verse with `verse` marks (the letters being the same): each mark of
// the query is on the verse's letter, and a sukun of the query is also met
// by a letter without vowel, tanwin or sukun.
[[nodiscard]] constexpr bool marks_match(MarkSet query, MarkSet verse) {
    auto missing = static_cast<MarkSet>(query & ~verse);
    if ((verse & VOWEL_TANWIN_SUKUN) == 0) {
        missing = static_cast<MarkSet>(missing & ~mark_bit(SUKUN));
    }
    return missing == 0;
}

} // namespace tavrilo
