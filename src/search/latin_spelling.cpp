/*
 * Reduces Latin spellings to ever coarser forms, so that different spellings of one word can meet.
 * The sound form is made from a normal form, the key from a sound form, and the consonants from a
 * key. The first two steps share one rewriting pass and differ in their rule tables.
 */
#include "search/latin_spelling.h"

#include "search/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>

namespace tavrilo {

namespace rules = spelling_rules;

// Reads left to right, and the first rule that fits wins, so a longer pattern must stand before
// its own prefix. Output is not matched again. Each `from` must be non-empty. Equal neighbours
// merge even across rules: with no rules, "allah" gives "alah".
std::u32string rewrite_spelling(std::u32string_view word,
                                std::span<const rules::Rewrite> rewrites) {
    std::u32string out;
    out.reserve(word.size());
    auto put = [&out](char32_t c) {
        if (out.empty() || out.back() != c) {
            out.push_back(c);
        }
    };
    std::size_t i = 0;
    while (i < word.size()) {
        const auto rewrite =
            std::find_if(rewrites.begin(), rewrites.end(), [&](const rules::Rewrite& r) {
                // The first letter first: most places match no rule at all.
                return r.from.front() == word[i] && word.substr(i).starts_with(r.from);
            });
        if (rewrite == rewrites.end()) {
            put(word[i++]);
            continue;
        }
        for (const char32_t c : rewrite->to) {
            put(c);
        }
        i += rewrite->from.size();
    }
    return out;
}

std::u32string latin_sound_form(std::string_view normal_form) {
    // strip_marks removes the dots and macrons (ṭ -> t); the spaces between
    // the pieces that an apostrophe or hyphen made go as well.
    const bool ascii = std::all_of(normal_form.begin(), normal_form.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::u32string joined =
        ascii ? to_code_points(normal_form) : to_code_points(strip_marks(normal_form));
    // Done before rewriting, so that rules and merging also work across the joins.
    std::erase(joined, U' ');
    return rewrite_spelling(joined, rules::LATIN_SAME_SOUND);
}

std::u32string latin_key(std::u32string_view sound_form) {
    return rewrite_spelling(sound_form, rules::LATIN_VOWEL_VARIANTS);
}

std::u32string latin_consonants(std::u32string_view key) {
    std::u32string consonants;
    for (const char32_t c : key) {
        // Repeats are judged after vowels are dropped: with "a" a vowel, "salal" gives "sl".
        if (rules::LATIN_VOWELS.find(c) == std::u32string_view::npos &&
            (consonants.empty() || consonants.back() != c)) {
            consonants.push_back(c);
        }
    }
    return consonants;
}

} // namespace tavrilo
