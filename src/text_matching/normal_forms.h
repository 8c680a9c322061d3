#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrilo {

struct ArabicCharMapping {
    char32_t from;
    char32_t to; // 0: the character is deleted
};

// Letters unified before an Arabic text is compared.
inline constexpr std::array<ArabicCharMapping, 6> ARABIC_CHAR_MAP{{
    {U'\u0671', U'\u0627'}, // alef wasla -> alef
    {U'\u0623', U'\u0627'}, // alef with hamza above -> alef
    {U'\u0625', U'\u0627'}, // alef with hamza below -> alef
    {U'\u0622', U'\u0627'}, // alef with madda above -> alef
    {U'\u0649', U'\u064A'}, // alef maksura -> yeh
    {U'\u0640', 0},         // tatweel -> nothing
}};

// NFD, then every nonspacing mark (Mn) dropped. "naïve" -> "naive".
[[nodiscard]] std::string strip_marks(std::string_view text);

// The Arabic normal form: maximal runs of letters and numbers, joined by one
// space; with the marks kept, each letter keeps the marks that decide its
// reading (marked_form.h). "بِسْمِ ٱللَّهِ" -> "بسم الله" (marks ignored),
// "بِسْمِ اللَّهِ" (kept, the shadda after the fatha in canonical order).
[[nodiscard]] std::string normalize_arabic(std::string_view text, bool ignore_marks = true);

// The Indonesian normal form: NFKC, full case folding, then maximal runs of
// word characters joined by one space. "Al-Qur'an" -> "al qur an".
[[nodiscard]] std::string normalize_indonesian(std::string_view text);

// The same two normal forms written into `out`, reusing its storage, for
// callers that normalise many texts in a row.
void normalize_arabic_into(std::string_view text, bool ignore_marks, std::string& out);
void normalize_indonesian_into(std::string_view text, std::string& out);

// Malformed UTF-8 is read, here and in the counters, with each maximal
// ill-formed subsequence (a stray byte, a sequence that breaks off) as one
// U+FFFD REPLACEMENT CHARACTER: a symbol, neither alphanumeric nor a word
// character, so that in a normal form it separates tokens like punctuation,
// and strip_marks writes it out. "ab\xFFcd" gives "ab cd" in both forms.

} // namespace tavrilo
