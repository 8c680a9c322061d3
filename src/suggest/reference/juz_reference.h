#pragma once

#include <optional>
#include <string_view>

namespace tavrilo {

// The juz a query names, as Indonesian readers name their reading: "juz 30",
// "Juz 1", "juz30", "juz ke-3", "juz amma", "Juz 'Amma" (case, hyphens and
// apostrophes ignored; digits of any script). Nothing for any other query,
// and for a number outside 1..30.
[[nodiscard]] std::optional<int> read_juz_reference(std::string_view query);

} // namespace tavrilo
