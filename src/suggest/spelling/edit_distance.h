#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrilo {

// The longest word an edit distance is worked out for. No word of the text
// is longer; a longer word is either equal or far off.
inline constexpr std::size_t EDIT_DISTANCE_MAX_LENGTH = 32;

// The restricted Damerau-Levenshtein distance (optimal string alignment):
// each insertion, deletion, substitution or swap of two neighbours costs 1.
// Anything above `cap` gives cap + 1, and so do two different words of which
// one is longer than EDIT_DISTANCE_MAX_LENGTH: the cost stays bounded.
// ("rahmad", "rahmat", 2) -> 1; ("ab", "ba", 2) -> 1; ("kitab", "x", 2) -> 3.
[[nodiscard]] std::size_t capped_edit_distance(std::u32string_view a, std::u32string_view b,
                                               std::size_t cap);

// The letters a word holds, as a set of 64 classes (a code point's class is
// its value modulo 64). One edit adds or removes at most one letter of each
// of two words, so words within `cap` edits differ in at most 2 * cap
// classes: a bound that rules out most words of a list without the table.
[[nodiscard]] std::uint64_t letter_classes(std::u32string_view word);

[[nodiscard]] inline bool may_be_within(std::uint64_t a, std::uint64_t b, std::size_t cap) {
    return static_cast<std::size_t>(std::popcount(a ^ b)) <= 2 * cap;
}

} // namespace tavrilo
