#pragma once

#include <cstddef>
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

} // namespace tavrilo
