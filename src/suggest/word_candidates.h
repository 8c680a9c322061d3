#pragma once

#include "suggest/index/suggestion_index.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

enum class SuggestionScript { arabic, latin };

// How far a word of the text is from a typed word, compared in this order:
// the loose keys (0: the same key; more: a slip of the keyboard), for Latin
// the consonants (vowels are what spellings vary most: taubat is nearer
// tobat than Taurat), and the spellings (Arabic: the standard-spelling
// forms; Latin: the sound forms; 0 means the same word spelled another way).
struct Closeness {
    std::size_t key = 0;
    std::size_t consonants = 0;
    std::size_t spelling = 0;

    friend auto operator<=>(const Closeness&, const Closeness&) = default;
    Closeness& operator+=(const Closeness& other) {
        key += other.key;
        spelling += other.spelling;
        consonants += other.consonants;
        return *this;
    }
};

struct WordCandidate {
    WordId word;
    // Key 0: derived by the spelling rules from what was typed; above 0: a
    // look-alike, found by edit distance only.
    Closeness closeness;
    std::uint32_t surface; // the spelling closest to what was typed
    bool same_normal_form; // the typed word itself, as the search reads it
    bool offered = true;   // it has a spelling that can be offered
};

// A typed word (or two typed words written together) as the candidates are
// found for it.
struct TypedWord {
    std::string normal_form; // on the side searched, marks ignored
    std::u32string spelling; // standard-spelling or sound form
    std::u32string key;
    std::u32string consonants; // Latin only
    // Latin only: the sound form and key of the word with the article in
    // front, which the text writes as one word (Quran -> Alquran); empty
    // for a word too short to be a name of its own.
    std::u32string article_spelling;
    std::u32string article_key;
    // Latin only: the keys of the other spellings of the word that the rules
    // give (LATIN_HAMZA_SIGNS, LATIN_WORD_ENDS).
    std::vector<std::u32string> variant_keys;
};

[[nodiscard]] TypedWord typed_word(std::string_view raw, std::string normal_form,
                                   SuggestionScript script);

// At most `limit` words of the text that the typed word may mean, the
// closest first, then the most frequent. Includes the typed word itself
// when the text has it, so that a phrase can keep it.
[[nodiscard]] std::vector<WordCandidate> word_candidates(const SideIndex& side,
                                                         const TypedWord& typed,
                                                         SuggestionScript script,
                                                         std::size_t limit);

} // namespace tavrilo
