#pragma once

#include "search/search_query.h"
#include "suggest/index/suggestion_index.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

struct WholeWordCount {
    std::size_t verses = 0;
    std::size_t occurrences = 0;
};

// The verses where the tokens of `normal_form` (marks ignored) stand in a
// row on side `side`, once per place (overlapping places count, as in
// count_token_sequence), in file order, of the verses `filter` admits.
[[nodiscard]] std::vector<std::uint32_t> token_run_places(const SuggestionIndex& index,
                                                          IndexSide side,
                                                          const std::string& normal_form,
                                                          const VerseFilter& filter);

// What find_hits gives for the text of `query` in whole-word mode with marks
// ignored, on the query's sides and in its filter: the number of hits and
// the sum of their counts, worked out from the index instead of from every
// verse. The query's own mode is not read; its marks setting only decides
// whether its Arabic form can be taken as it is.
[[nodiscard]] WholeWordCount count_whole_words(const SuggestionIndex& index,
                                               const SearchQuery& query);

} // namespace tavrilo
