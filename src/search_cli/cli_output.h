#pragma once

#include "search/search_hit.h"
#include "verse_data/aya_record.h"

#include <string>

namespace tavrilo::cli {

// The hits as an aligned table with the window's column headings, or
// "Tidak ada hasil." when there are none; each line ends with "\n".
[[nodiscard]] std::string format_hit_table(const HitList& hits);

} // namespace tavrilo::cli
