#pragma once

#include "verse_data/aya_record.h"
#include "verse_data/standard_numbering_table.h"

#include <cstdint>
#include <string_view>

namespace tavrilo {

// The juz, the kind of a sura and its revelation order hold only for a file
// numbered as the standard Hafs Mushaf: suras 1 to 114 each once and in
// order, each with its verses 1..N for the standard N. A file cut to a few
// suras, or numbered another way, has verses the table does not describe.
[[nodiscard]] bool has_standard_numbering(const RecordList& records);

// The sura of the standard numbering, or nullptr outside 1..114.
[[nodiscard]] const StandardSura* standard_sura(std::int64_t sura_index);

// The juz (1..30) holding the verse, or 0 for numbers outside the standard
// numbering. Juz 2 starts at 2:142, so juz_of(2, 141) is 1 and
// juz_of(2, 142) is 2.
[[nodiscard]] int juz_of(std::int64_t sura, std::int64_t aya);

// The first and last verse of a juz, both included.
struct JuzSpan {
    StandardVerse first;
    StandardVerse last;

    [[nodiscard]] bool holds(StandardVerse verse) const { return first <= verse && verse <= last; }
};

// The verses of juz 1..30; any other number gives an empty span.
[[nodiscard]] JuzSpan juz_verses(int juz);

// Whether the juz and the sura share at least one verse: juz 30 holds the
// suras 78 to 114, juz 1 the first 141 verses of sura 2 among them.
[[nodiscard]] bool juz_meets_sura(int juz, std::int64_t sura_index);

// "Makkiyah" or "Madaniyah".
[[nodiscard]] std::string_view sura_kind_name(SuraKind kind);

} // namespace tavrilo
