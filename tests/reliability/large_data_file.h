#pragma once

#include <cstddef>
#include <string>

namespace tavrilo::testing {

// A data file of `verses` verses in suras of 2,000. Every eighth verse
// (the first one included) speaks of "rahmat" in its translation and holds
// رَحۡمَةٗ in its Arabic text; the others hold neither.
[[nodiscard]] std::string large_data_file(std::size_t verses);

inline constexpr std::size_t VERSES_PER_SURA = 2'000;
inline constexpr std::size_t MERCY_EVERY = 8;

} // namespace tavrilo::testing
