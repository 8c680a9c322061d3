#pragma once

#include "search/search_hit.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tavrilo {

// Where `record` stands in `records`, when it is one of them (and not a
// verse of a file loaded before).
[[nodiscard]] std::optional<std::size_t> record_position(const SharedRecords& records,
                                                         const AyaRecord* record);

// The verse `step` places after the one at `position` in file order (before
// it for a negative step), when there is one: in a list of three, one step
// after position 2 is none.
[[nodiscard]] std::optional<std::size_t> verse_beside(const RecordList& records,
                                                      std::size_t position, std::int64_t step);

// Every verse of the sura numbered `sura_index`, in file order, as hits that
// count nothing: a sura to be read, not found.
[[nodiscard]] HitList sura_verses(const SharedRecords& records, std::int64_t sura_index);

} // namespace tavrilo
