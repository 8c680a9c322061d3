#pragma once

#include "search/search_query.h"
#include "suggest/index/suggestion_index.h"
#include "suggest/index/whole_word_count.h"
#include "suggest/reference/verse_reference.h"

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
    // A spelling: the words as they stand in a verse, and what a search for
    // them finds with the query's field, mode, marks setting and sura.
    std::string text;
    WholeWordCount count;
    // Verses a reference names: their runs in the records, and the position
    // of the first of them.
    std::vector<VerseSpan> verses;
    std::size_t record = 0;
    // A juz (1..30) of the standard numbering, which the records have.
    int juz = 0;
    // A spelling: false for one found by edit distance only, a look-alike
    // of what was typed rather than a spelling the rules derive from it.
    bool derived = true;
};

// For the text of `query`, counted with all its settings: at most
// MAX_SUGGESTIONS, the likeliest first: the verses the query names, or the
// juz ("juz 30", "juz amma") where the records have the standard numbering,
// then spellings of the text that differ from the query's own; a bare sura
// name ("yasin") comes after the spellings the rules derive from it (Ibrohim
// is more likely the prophet than the sura). Look-alikes come only where no
// spelling is derived, and not for a sura name. A query
// spelled as the text has it gets a spelling only where the text writes the
// same word more often in another spelling (به -> بِهِۦ, Firaun -> Fir'aun).
// An Arabic-script query gets Arabic spellings and a Latin one spellings of
// the translation, on the sides the field names. The cost is bounded for
// any query: a long one is not looked at, and edit distances are only
// worked out between short words.
[[nodiscard]] std::vector<Suggestion> suggest(const SuggestionIndex& index,
                                              const SearchQuery& query);

} // namespace tavrilo
