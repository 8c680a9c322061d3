/*
 * Brings Latin words to ever looser forms for matching. A normal form is joined into one piece and
 * rewritten by sound, that sound form is rewritten again by vowel variants into the key, and the
 * key loses its vowels to leave the consonants. Both rewriting steps share one left-to-right pass
 * over a rule table, so the order of a table's entries matters. The forms that return a string
 * wrap the _into forms, which clear the caller's buffer first and so must not read from it.
 */
#include "suggest/spelling/latin_spelling.h"

#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <cstdint>

namespace tavrilo {

namespace rules = spelling_rules;

namespace {

// The first letters of a list of rewrites, for the ASCII ones a bit each:
// most places of a word start no rewrite, which one test then tells.
struct FirstLetters {
    std::uint64_t low = 0;  // U+0000 to U+003F
    std::uint64_t high = 0; // U+0040 to U+007F
    bool other = false;     // some rewrite starts beyond ASCII

    explicit FirstLetters(std::span<const rules::Rewrite> rewrites) {
        for (const rules::Rewrite& rewrite : rewrites) {
            // A rewrite needs a non-empty `from`: front() of an empty view is undefined.
            const char32_t c = rewrite.from.front();
            if (c < 0x40) {
                low |= std::uint64_t{1} << c;
            } else if (c < 0x80) {
                // The offset keeps the shift below 64: 's' is 0x73 and sets bit 51 of `high`.
                high |= std::uint64_t{1} << (c - 0x40);
            } else {
                other = true;
            }
        }
    }

    // False rules a rewrite out; true only means that the full comparison is needed, as for any
    // letter beyond ASCII once `other` is set.
    [[nodiscard]] bool may_start(char32_t c) const {
        if (c < 0x40) {
            return ((low >> c) & 1U) != 0;
        }
        if (c < 0x80) {
            return ((high >> (c - 0x40)) & 1U) != 0;
        }
        return other;
    }
};

} // namespace

std::u32string rewrite_spelling(std::u32string_view word,
                                std::span<const rules::Rewrite> rewrites) {
    std::u32string out;
    rewrite_spelling_into(word, rewrites, out);
    return out;
}

void rewrite_spelling_into(std::u32string_view word, std::span<const rules::Rewrite> rewrites,
                           std::u32string& out) {
    out.clear();
    out.reserve(word.size());
    // Rewritten and copied letters both pass through here, so runs that a rewrite creates shrink
    // too: "ssh" gives "s" with LATIN_SAME_SOUND.
    auto put = [&out](char32_t c) {
        if (out.empty() || out.back() != c) {
            out.push_back(c);
        }
    };
    const FirstLetters first_letters(rewrites);
    std::size_t i = 0;
    while (i < word.size()) {
        const auto rewrite =
            !first_letters.may_start(word[i])
                ? rewrites.end()
                : std::find_if(rewrites.begin(), rewrites.end(), [&](const rules::Rewrite& r) {
                      return r.from.front() == word[i] && word.substr(i).starts_with(r.from);
                  });
        if (rewrite == rewrites.end()) {
            put(word[i++]);
            continue;
        }
        for (const char32_t c : rewrite->to) {
            put(c);
        }
        // Goes on after the matched letters and never rereads the output: "tsh" gives "sh", which
        // is not rewritten again to "s".
        i += rewrite->from.size();
    }
}

std::u32string latin_sound_form(std::string_view normal_form) {
    std::u32string joined;
    std::u32string sound;
    latin_sound_form_into(normal_form, joined, sound);
    return sound;
}

void latin_sound_form_into(std::string_view normal_form, std::u32string& joined,
                           std::u32string& sound) {
    // strip_marks removes the dots and macrons (ṭ -> t); the spaces between
    // the pieces that an apostrophe or hyphen made go as well.
    const bool ascii = std::all_of(normal_form.begin(), normal_form.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII has no marks to strip and one byte per code point, so plain copying is enough.
    if (ascii) {
        joined.clear();
        for (const char c : normal_form) {
            if (c != ' ') {
                joined.push_back(static_cast<unsigned char>(c));
            }
        }
    } else {
        to_code_points_into(strip_marks(normal_form), joined);
        std::erase(joined, U' ');
    }
    // The spaces are gone by now, so a pair split between two pieces matches: "as hab" becomes
    // "ashab", then "asab".
    rewrite_spelling_into(joined, rules::LATIN_SAME_SOUND, sound);
}

std::u32string latin_key(std::u32string_view sound_form) {
    return rewrite_spelling(sound_form, rules::LATIN_VOWEL_VARIANTS);
}

void latin_key_into(std::u32string_view sound_form, std::u32string& key) {
    rewrite_spelling_into(sound_form, rules::LATIN_VOWEL_VARIANTS, key);
}

std::u32string latin_consonants(std::u32string_view key) {
    std::u32string consonants;
    latin_consonants_into(key, consonants);
    return consonants;
}

void latin_consonants_into(std::u32string_view key, std::u32string& consonants) {
    consonants.clear();
    for (const char32_t c : key) {
        // Compared with the last consonant kept, so equal ones with only vowels between them
        // merge: "mamat" gives "mt".
        if (rules::LATIN_VOWELS.find(c) == std::u32string_view::npos &&
            (consonants.empty() || consonants.back() != c)) {
            consonants.push_back(c);
        }
    }
}

} // namespace tavrilo
