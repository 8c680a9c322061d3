/*
 * Folds a standard-spelling word to its loose key in one pass, each letter replaced at most once
 * through ARABIC_KEY_LETTERS.
 */
#include "suggest/spelling/arabic_spelling.h"

#include "suggest/spelling/spelling_rules.h"

namespace tavrilo {

namespace rules = spelling_rules;

std::u32string arabic_key(std::u32string_view standard_spelling) {
    std::u32string key;
    arabic_key_into(standard_spelling, key);
    return key;
}

void arabic_key_into(std::u32string_view standard_spelling, std::u32string& key) {
    key.clear();
    key.reserve(standard_spelling.size());
    for (char32_t c : standard_spelling) {
        for (const rules::LetterFold& fold : rules::ARABIC_KEY_LETTERS) {
            if (fold.from == c) {
                c = fold.to;
                break;
            }
        }
        // A fold to 0 drops the letter; the comparison is with the last letter kept, so two lams
        // around an alef become one.
        if (c != 0 && (key.empty() || key.back() != c)) {
            key.push_back(c);
        }
    }
}

} // namespace tavrilo
