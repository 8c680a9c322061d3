/*
 * Flattens the index into two word lists: the Arabic side gives an entry per spelling, or per
 * piece where a normal form holds spaces, and the translation's side an entry per token.
 */
#include "suggest/index/index_words.h"

namespace tavrilo {

LoadedWords index_words(const SuggestionIndex& index) {
    LoadedWords words;
    const SideIndex& arabic = index.arabic();
    for (WordId word = 0; word < arabic.words.size(); ++word) {
        const std::string_view normal = arabic.normal_form(word);
        if (normal.find(' ') == std::string_view::npos) {
            for (const WordSpelling& spelling : arabic.word_spellings[word]) {
                words.arabic.push_back({normal, arabic.surface(spelling.surface), spelling.count});
            }
            continue;
        }
        // A word that the normal form cuts in pieces: each piece as it is.
        std::size_t start = 0;
        // With "ab cd" (size 5) the pieces are "ab", then "cd" with end 5; start becomes 6 and the
        // walk stops.
        while (start <= normal.size()) {
            std::size_t end = normal.find(' ', start);
            end = end == std::string_view::npos ? normal.size() : end;
            const std::string_view piece = normal.substr(start, end - start);
            // A piece has no spelling of its own, so it carries the occurrences of the whole word,
            // summed over its spellings.
            words.arabic.push_back({piece, piece, arabic.words[word].occurrences});
            start = end + 1;
        }
    }
    const SideIndex& indonesian = index.indonesian();
    for (TokenId token = 0; token < indonesian.token_count; ++token) {
        words.indonesian.push_back(
            {indonesian.token(token), indonesian.token_counts[token].occurrences});
    }
    return words;
}

} // namespace tavrilo
