#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrilo {

// As TextHash, for UTF-32 keys (and not noexcept for the same reason).
struct U32TextHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::u32string_view text) const {
        return std::hash<std::u32string_view>{}(text);
    }
};

// Standard spellings with the number of times each stands.
using SpellingCounts =
    std::unordered_map<std::u32string, std::uint32_t, U32TextHash, std::equal_to<>>;

// The words of one load's Arabic text in standard spelling, against which a
// word is brought to its base: a clitic or ending comes off only where what
// remains stands in the text as a word of its own.
class ArabicLexicon final {
public:
    // `spellings`: the standard spelling of every word of the text, counted.
    // (Snowball's Arabic stemmer, tried as one more candidate, found fewer
    // of the case list's verses and more wrong ones: it is not used.)
    explicit ArabicLexicon(SpellingCounts spellings);

    // The base of a word in standard spelling, clitics, pronouns and endings
    // off: والصلاة, بالصلاة, للصلاة -> صلاة; صلاتهم -> صلاة; المومنين -> مومن;
    // كتاب -> كتاب; فرعون -> فرعون. The alef of an accusative tanwin comes
    // off only with `tanwin_alef` (the Mushaf writes the tanwin on the word,
    // or a typed word, which has none to tell).
    [[nodiscard]] std::u32string base_of(std::u32string_view spelling, bool tanwin_alef) const;

    [[nodiscard]] const SpellingCounts& spellings() const { return spellings_; }

private:
    SpellingCounts spellings_;
};

} // namespace tavrilo
