#pragma once

#include "suggest/spelling/spelling_rules.h"

#include <span>
#include <string>
#include <string_view>

namespace tavrilo {

// Every rewrite applied from left to right, the first entry that matches at
// a place winning, then each run of one letter shortened to one letter.
// ("sholat", LATIN_SAME_SOUND) -> "solat"; ("alloh", {}) -> "aloh".
[[nodiscard]] std::u32string rewrite_spelling(std::u32string_view word,
                                              std::span<const spelling_rules::Rewrite> rewrites);
// The same into `out` (which must not hold `word`), whose buffer a loop over
// many words can reuse; so are the other _into forms below.
void rewrite_spelling_into(std::u32string_view word,
                           std::span<const spelling_rules::Rewrite> rewrites, std::u32string& out);

// The translation's spelling of a sound, for a word in the Indonesian normal
// form (its pieces joined, diacritics removed, LATIN_SAME_SOUND applied).
// Two words with one sound form are spellings of one word.
// "sholat" -> "solat"; "luth" and "luṭ" -> "lut"; "fir aun" and "firaun" -> "firaun".
[[nodiscard]] std::u32string latin_sound_form(std::string_view normal_form);
// `joined` is a buffer for the step between.
void latin_sound_form_into(std::string_view normal_form, std::u32string& joined,
                           std::u32string& sound);

// The looser key that finds candidates: LATIN_VOWEL_VARIANTS on top of the
// sound form. "solat" -> "salat"; "aloh" -> "alah".
[[nodiscard]] std::u32string latin_key(std::u32string_view sound_form);
void latin_key_into(std::u32string_view sound_form, std::u32string& key);

// The key without its vowels: "rizki" and "rezeki" -> "rzk".
[[nodiscard]] std::u32string latin_consonants(std::u32string_view key);
void latin_consonants_into(std::u32string_view key, std::u32string& consonants);

} // namespace tavrilo
