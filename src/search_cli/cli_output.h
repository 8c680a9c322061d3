#pragma once

#include "verse_data/aya_record.h"

#include <string>
#include <string_view>

namespace tavrilo::cli {

// The translation as the results table shows it: each line feed becomes a
// space, and a text of more than 160 code points is cut to its first 157
// followed by "...". A carriage return or tab stays.
[[nodiscard]] std::string translation_preview(std::string_view translation);

// The hits as an aligned table with the window's column headings, or
// "Tidak ada hasil." when there are none; each line ends with "\n".
[[nodiscard]] std::string format_hit_table(const HitList& hits);

// The window's statistics line after a search, without a line end:
// "Hasil \"rahmat\": 2 ayat cocok | 0 kemunculan Arab | ...".
[[nodiscard]] std::string format_statistics(std::string_view raw_query, const HitList& hits);

} // namespace tavrilo::cli
