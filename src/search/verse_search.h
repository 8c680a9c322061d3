#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "verse_data/aya_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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

// The occurrences of the query in one verse's Arabic normal form (the
// one for the query's marks setting) and in its Indonesian normal form, as
// find_hits counts them outside word-forms mode.
[[nodiscard]] std::size_t arabic_occurrences(const SearchQuery& query, std::string_view form);
[[nodiscard]] std::size_t indonesian_occurrences(const SearchQuery& query, std::string_view form);

} // namespace tavrilo
