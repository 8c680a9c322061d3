#pragma once

#include "search/search_query.h"
#include "suggest/index/suggestion_index.h"
#include "suggest/index/whole_word_count.h"

namespace tavrilo {

// What find_hits gives for `query`, in its mode, marks setting, sides and
// filter: the number of hits and the sum of their counts. A whole-word
// search with marks ignored is counted from the index alone; any other is
// counted verse by verse as the search counts, but only in the verses where
// the index finds the query's letters (a match with marks kept, or inside a
// word, always stands where its letters do).
[[nodiscard]] WholeWordCount count_as_searched(const SuggestionIndex& index,
                                               const SearchQuery& query);

} // namespace tavrilo
