#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "verse_data/aya_record.h"

namespace tavrilo {

// Counts the query in every verse its filter admits and gives the verses
// with at least one occurrence, in file order. The verses' normal forms are
// those of their load (verse_forms.h), made at the first search that needs
// them for its marks setting; the query's own forms were made with it.
[[nodiscard]] HitList find_hits(const SharedRecords& records, const SearchQuery& query);

} // namespace tavrilo
