#pragma once

#include "word_forms/word_counts.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace tavrilo {

// The words of one load's translation, against which an Indonesian word is
// brought to its base: an affix comes off only where what remains is a word
// of the translation, or a base that forms with two different prefixes (or
// one and none) show.
class IndonesianLexicon final {
public:
    // `words`: the tokens of the translation's normal form, with counts.
    explicit IndonesianLexicon(WordCounts words);

    // The base of a word in the Indonesian normal form, with every affix
    // off that the rules above allow. "mengampuni" -> "ampun",
    // "menolong" -> "tolong", "bersyukur" -> "syukur" (shown by mensyukuri),
    // "selalu" -> "selalu", "berita" -> "berita".
    [[nodiscard]] std::string base_of(std::string_view word) const;

    [[nodiscard]] const WordCounts& words() const { return words_; }

private:
    [[nodiscard]] bool is_base(std::string_view candidate) const;

    WordCounts words_;
    std::unordered_set<std::string, TextHash, std::equal_to<>> shown_bases_;
};

} // namespace tavrilo
