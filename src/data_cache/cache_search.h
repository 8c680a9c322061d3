#pragma once

#include "data_cache/cache_folder.h"
#include "search/search_hit.h"
#include "search/search_query.h"

#include <optional>

namespace tavrilo {

// The hits of `query` answered straight from a cache, without loading it:
// the form columns the query reads and then the records go through a small
// buffer once, and only the records of the verses hit are kept (the hits
// hold them). The same hits as find_hits over the cache's load; nothing in
// word-forms mode, or when anything in the sections read is wrong (then
// the caller loads the data instead).
[[nodiscard]] std::optional<HitList> search_in_cache(const OpenCache& cache,
                                                     const SearchQuery& query);

} // namespace tavrilo
