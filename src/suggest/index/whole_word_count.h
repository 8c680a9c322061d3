#pragma once

#include "search/verse_search.h"
#include "suggest/index/suggestion_index.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrilo {

struct WholeWordCount {
    std::size_t verses = 0;
    std::size_t occurrences = 0;
};

// What find_hits gives for `text` in whole-word mode with marks ignored, on
// `sides` and in `sura_filter`: the number of hits and the sum of their
// counts, worked out from the index instead of from every verse.
[[nodiscard]] WholeWordCount count_whole_words(const SuggestionIndex& index, std::string_view text,
                                               SearchSides sides,
                                               std::optional<std::int64_t> sura_filter);

} // namespace tavrilo
