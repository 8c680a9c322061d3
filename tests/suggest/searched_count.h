#pragma once

#include "search/verse_search.h"
#include "suggest/index/whole_word_count.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrilo {

// What find_hits, the search itself, gives for `query`: the yardstick for
// the counts a suggestion claims.
inline WholeWordCount searched(const SharedRecords& records, const SearchQuery& query) {
    const HitList hits = find_hits(records, query);
    WholeWordCount count{hits.size(), 0};
    for (const SearchHit& hit : hits) {
        count.occurrences += hit.total_count();
    }
    return count;
}

// The same for a whole-word search with marks ignored.
inline WholeWordCount searched(const SharedRecords& records, std::string_view text,
                               SearchSides sides, std::optional<std::int64_t> sura) {
    return searched(records, SearchQuery(text, sides, MatchMode::whole_word, true, {.sura = sura}));
}

} // namespace tavrilo
