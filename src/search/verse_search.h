#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "verse_data/aya_record.h"

#include <cstdint>
#include <span>

namespace tavrilo {

// Counts the query in every verse its filter admits and gives the verses
// with at least one occurrence, in file order. The verses' normal forms are
// those of their load (verse_forms.h), made at the first search that needs
// them for its marks setting; the query's own forms were made with it.
[[nodiscard]] HitList find_hits(const SharedRecords& records, const SearchQuery& query);

// The same among the verses at `positions` only (positions in the records,
// in file order, without repeats): what find_hits gives where the other
// verses are known to hold no match.
[[nodiscard]] HitList find_hits_in(const SharedRecords& records, const SearchQuery& query,
                                   std::span<const std::uint32_t> positions);

} // namespace tavrilo
