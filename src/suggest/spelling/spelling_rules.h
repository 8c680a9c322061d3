#pragma once

#include "text_matching/arabic_spelling_rules.h"

#include <array>
#include <string_view>

namespace tavrilo::spelling_rules {

// The rules that bring a typed word and a word of the text to a common,
// looser form. Each entry says why it is there; the code that applies them
// is in arabic_spelling.cpp and latin_spelling.cpp; the Arabic letters and
// the rules of standard spelling are in text_matching/arabic_spelling_rules.h.

// ---- Arabic -------------------------------------------------------------

// What the loose Arabic key leaves out or folds, on top of the
// standard-spelling form: the letters that one spelling writes and the other
// does not, so that both meet.
inline constexpr std::array<LetterFold, 3> ARABIC_KEY_LETTERS{{
    {ALEF, 0},              // long a: the Mushaf writes it as a dagger alef, a waw or nothing
    {HAMZA, 0},             // hamza on the line: readers type it on a seat, or not at all
    {U'\u0629', U'\u0647'}, // teh marbuta: typed as heh at the end of a word
}};

// ---- Indonesian ---------------------------------------------------------

struct Rewrite {
    std::u32string_view from;
    std::u32string_view to;
};

// Spellings that stand for the same sound: the pesantren transliteration of
// Arabic sounds, and the spelling before 1972. Applied to the typed word and
// to the words of the translation alike, after diacritics are removed and
// the pieces of a word (Fir'aun) are joined.
inline constexpr std::array<Rewrite, 12> LATIN_SAME_SOUND{{
    {U"sh", U"s"},  // sad: sholat, shalat -> salat
    {U"ts", U"s"},  // tha: Tsamud -> Samud
    {U"th", U"t"},  // ta: Luth -> Luṭ, Thalut -> Talut
    {U"dz", U"z"},  // dhal: dzalim -> zalim, Dzulkarnain -> Zulkarnain
    {U"dh", U"d"},  // dad: Ramadhan -> Ramadan, wudhu -> wudu
    {U"zh", U"z"},  // za: zhalim -> zalim
    {U"gh", U"g"},  // ghain: ghaib -> gaib
    {U"q", U"k"},   // qaf: taqwa -> takwa, Luqman -> Lukman
    {U"ch", U"kh"}, // kha before 1972: achirat -> akhirat
    {U"oe", U"u"},  // u before 1972: Toehan -> Tuhan
    {U"dj", U"j"},  // j before 1972: djin -> jin
    {U"tj", U"c"},  // c before 1972: tjahaja -> cahaya
}};

// Vowel spellings that the translation writes one way only. Looser than the
// sounds above: "o" and "a" are different vowels of Indonesian, so these
// only find candidates and never make two existing words the same.
inline constexpr std::array<Rewrite, 6> LATIN_VOWEL_VARIANTS{{
    {U"o", U"a"},   // the pesantren o for a fatha: rosul -> rasul, Alloh -> Allah
    {U"iy", U"i"},  // a glide written out: qiyamat -> kiamat
    {U"uw", U"u"},  // likewise
    {U"aw", U"au"}, // diphthong: Dawud and Daud
    {U"ay", U"ai"}, // diphthong: Sulayman and Sulaiman
    {U"y", U"i"},   // the glide written as a vowel: dunya -> dunia
}};

inline constexpr std::u32string_view LATIN_VOWELS = U"aeiou";

// Other spellings of one word that the translation settles one way, tried
// on the typed word as a whole to find more words the rules derive from it.
// The hamza, which readers write as an apostrophe and the translation as k:
// mu'min -> mukmin, ma'ruf -> makruf.
inline constexpr std::u32string_view LATIN_HAMZA_SIGNS = U"'`\u2019";
inline constexpr char32_t LATIN_HAMZA_LETTER = U'k';
// The end of a word in teh marbuta, which the translation mostly writes
// with t: malaikah -> malaikat, rahmah -> rahmat. Not the other way: salat
// and salah are two words.
inline constexpr std::array<Rewrite, 1> LATIN_WORD_ENDS{{
    {U"h", U"t"},
}};

// The sura names of the bundled file follow an English transliteration:
// these give the pesantren spelling, which readers of the translation type.
inline constexpr std::array<Rewrite, 3> SURA_NAME_SPELLINGS{{
    {U"sh", U"sy"}, // Ash-Shams -> Asy-Syams
    {U"th", U"ts"}, // Al-Jathiyah -> Al-Jatsiyah
    {U"dh", U"dz"}, // Adh-Dhariyat -> Adz-Dzariyat
}};

// Written with or without the y in sura names: Asy-Syams, As-Syams, As-Sams.
inline constexpr std::array<Rewrite, 1> SURA_NAME_FOLDS{{
    {U"sy", U"s"},
}};

// Words around a verse reference that name no sura: "QS. Al-Baqarah: 255",
// "surat Yasin ayat 1".
inline constexpr std::array<std::u32string_view, 7> REFERENCE_WORDS{{
    U"qs",    // Qur'an surat
    U"surat", // the Indonesian word
    U"surah", // the Arabic one
    U"sura",
    U"ayat", // verse
    U"ayah",
    U"ke", // "surat ke-2"
}};

} // namespace tavrilo::spelling_rules
