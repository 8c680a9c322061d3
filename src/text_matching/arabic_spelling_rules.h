#pragma once

#include <array>

namespace tavrilo::spelling_rules {

// The rules that bring a word of the Mushaf to its standard (keyboard)
// spelling. Each entry says why it is there; the code that applies them is
// in arabic_standard_spelling.cpp.

inline constexpr char32_t ALEF = U'\u0627';
inline constexpr char32_t ALEF_WASLA = U'\u0671';
inline constexpr char32_t ALEF_MAKSURA = U'\u0649';
inline constexpr char32_t HAMZA = U'\u0621';
inline constexpr char32_t WAW = U'\u0648';
inline constexpr char32_t YEH = U'\u064A';
inline constexpr char32_t TATWEEL = U'\u0640';
inline constexpr char32_t HAMZA_ABOVE = U'\u0654';
inline constexpr char32_t SHADDA = U'\u0651';
inline constexpr char32_t DAGGER_ALEF = U'\u0670';
inline constexpr char32_t SMALL_HIGH_YEH = U'\u06E7';

enum class Vowel { none, a, u, i };

struct VowelMark {
    char32_t mark;
    Vowel vowel;
};

// The short vowels, which decide the seat of a hamza in standard spelling.
inline constexpr std::array<VowelMark, 6> VOWEL_MARKS{{
    {U'\u064E', Vowel::a}, // fatha
    {U'\u064B', Vowel::a}, // fathatan
    {U'\u064F', Vowel::u}, // damma
    {U'\u064C', Vowel::u}, // dammatan
    {U'\u0650', Vowel::i}, // kasra
    {U'\u064D', Vowel::i}, // kasratan
}};

// Signs of the Mushaf that annotate the recitation, not the word: they are
// left out of a word as the suggestions show it.
inline constexpr std::array<char32_t, 6> PAUSE_SIGNS{{
    U'\u06D6', // small high ligature sad with lam with alef maksura: pausing is better
    U'\u06D7', // small high ligature qaf with lam with alef maksura: going on is better
    U'\u06D8', // small high meem initial form: pausing is required
    U'\u06D9', // small high lam alef: no pause
    U'\u06DA', // small high jeem: pausing is allowed
    U'\u06DB', // small high three dots: pause at one of two places
}};

struct LetterFold {
    char32_t from;
    char32_t to; // 0: the letter is left out
};

// What a letter becomes in the standard-spelling form, which is written in
// the letters of the search's normal form (marks ignored).
inline constexpr std::array<LetterFold, 10> STANDARD_LETTERS{{
    {U'\u0671', ALEF}, // alef wasla: standard spelling writes a plain alef
    {U'\u0623', ALEF}, // alef with hamza above: the normal form's alef
    {U'\u0625', ALEF}, // alef with hamza below: likewise
    {U'\u0622', ALEF}, // alef with madda: likewise
    {U'\u0624', WAW},  // waw with hamza: the normal form drops the hamza
    {U'\u0626', YEH},  // yeh with hamza: likewise
    {U'\u0649', YEH},  // alef maksura: the normal form's yeh
    {U'\u0640', 0},    // tatweel stretches a letter and is no letter
    {U'\u06E5', 0},    // small waw: the lengthened pronoun (bihi), unwritten in standard spelling
    {U'\u06E6', 0},    // small yeh: likewise
}};

} // namespace tavrilo::spelling_rules
