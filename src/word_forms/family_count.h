#pragma once

#include "text_matching/occurrences.h"
#include "word_forms/word_families.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tavrilo {

// Places in a normal form (tokens joined by one space, marks ignored) where
// consecutive tokens belong, one by one, to the families of `query`: every
// start position counts, as in whole-word mode. A family NO_FAMILY matches
// no token, and an empty `query` nothing.
// ("maha pengampun lagi maha penyayang", {maha, ampun}) -> {0, 14}.
[[nodiscard]] std::size_t count_family_sequence(std::string_view haystack,
                                                std::span<const FamilyId> query,
                                                const SideFamilies& families);
[[nodiscard]] std::vector<BytePlace> family_places(std::string_view haystack,
                                                   std::span<const FamilyId> query,
                                                   const SideFamilies& families);

} // namespace tavrilo
