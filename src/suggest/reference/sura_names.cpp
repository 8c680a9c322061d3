/*
 * Turns sura names into keys under which different spellings of a name come out equal. Names from
 * the file and names as typed pass through the same rewriting steps, so their keys can be compared
 * directly. A file name is also read as an English transliteration, which may add a second key.
 */
#include "suggest/reference/sura_names.h"

#include "base/whitespace.h"
#include "suggest/spelling/latin_spelling.h"
#include "suggest/spelling/spelling_rules.h"
#include "text_matching/code_points.h"
#include "text_matching/normal_forms.h"

#include <algorithm>

namespace tavrilo {

namespace {

namespace rules = spelling_rules;

// "al", "an", "asy", "adz": an a and one or two consonants.
bool is_article(std::string_view token) {
    if (token.size() < 2 || token.size() > 3 || token.front() != 'a') {
        return false;
    }
    return std::all_of(token.begin() + 1, token.end(), [](char c) {
        return c >= 'a' && c <= 'z' &&
               rules::LATIN_VOWELS.find(static_cast<char32_t>(c)) == std::u32string_view::npos;
    });
}

// The order matters, as each rewrite works on the result of the one before: English spellings go
// first, and the sura name folds are applied to the finished Latin key.
std::u32string name_key(std::string_view joined, bool english_spelling) {
    std::u32string word = to_code_points(strip_marks(joined));
    if (english_spelling) {
        word = rewrite_spelling(word, rules::SURA_NAME_SPELLINGS);
    }
    word = rewrite_spelling(word, rules::LATIN_SAME_SOUND);
    word = latin_key(word);
    return rewrite_spelling(word, rules::SURA_NAME_FOLDS);
}

// Joining without a separator makes "al baqarah" and "albaqarah" give the same whole key.
std::string joined(const std::vector<std::string_view>& tokens, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        text += tokens[i];
    }
    return text;
}

// Empty keys are left out, so a name that folds to nothing cannot equal another such name.
void add_unique(std::vector<std::u32string>& keys, std::u32string key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keys.push_back(std::move(key));
    }
}

SuraNameKeys keys_of(const std::vector<std::string_view>& tokens, bool also_english) {
    SuraNameKeys keys;
    // The plain reading comes first, so its key leads the list; an English reading that gives the
    // same key adds nothing.
    for (const bool english : {false, true}) {
        if (english && !also_english) {
            break;
        }
        add_unique(keys.whole, name_key(joined(tokens, 0), english));
        // The article must be a token of its own: "al fatihah" gets a bare key, "alfatihah" does
        // not.
        if (tokens.size() >= 2 && is_article(tokens.front())) {
            add_unique(keys.bare, name_key(joined(tokens, 1), english));
        }
    }
    return keys;
}

} // namespace

SuraNameKeys file_sura_name_keys(std::string_view name) {
    const std::string normal = normalize_indonesian(name);
    return keys_of(split_tokens(normal), true);
}

SuraNameKeys typed_sura_name_keys(const std::vector<std::string_view>& tokens) {
    return keys_of(tokens, false);
}

} // namespace tavrilo
