#pragma once

#include "search/hit_spread.h"

#include <string>
#include <vector>

namespace tavrilo {

// The byte-order mark, the header record
// "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia" and one record
// per entry. The kind is "Makkiyah" or "Madaniyah" where the numbering is
// the standard one, and empty for any other file, whose suras the standard
// kinds do not describe.
void append_sura_spread_csv(std::string& out, const std::vector<SuraSpread>& spread,
                            bool standard_numbering);

// The byte-order mark, the header record "juz,ayat,hit_arab,hit_indonesia"
// and one record per entry.
void append_juz_spread_csv(std::string& out, const std::vector<JuzSpread>& spread);

} // namespace tavrilo
