#pragma once

#include "search/search_query.h"
#include "suggest/index/suggestion_index.h"
#include "suggest/index/whole_word_count.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

inline constexpr std::size_t MAX_SUGGESTIONS = 5;

// One thing a reader who typed a query may have meant.
struct Suggestion {
    enum class Kind { spelling, verse, juz };
    Kind kind = Kind::spelling;
    // A spelling: the words as they stand in a verse, and what a whole-word
    // search for them finds (marks ignored, the query's field and sura).
    std::string text;
    WholeWordCount count;
    // A verse: its position in the records.
    std::size_t record = 0;
    // A juz (1..30) of the standard numbering, which the records have.
    int juz = 0;
};

// For the text, the sides and the filter of `query` (its mode and marks
// setting are not read): at most MAX_SUGGESTIONS, the likeliest first: the
// verse the query names, or the juz ("juz 30", "juz amma") where the records
// have the standard numbering, then spellings of the text that differ from the query's own. A query
// spelled as the text has it gets a spelling only where the text writes the
// same word more often in another spelling (به -> بِهِۦ, Firaun -> Fir'aun).
// An Arabic-script query gets Arabic spellings and a Latin one spellings of
// the translation, on the sides the field names. The cost is bounded for
// any query: a long one is not looked at, and edit distances are only
// worked out between short words.
[[nodiscard]] std::vector<Suggestion> suggest(const SuggestionIndex& index,
                                              const SearchQuery& query);

} // namespace tavrilo
