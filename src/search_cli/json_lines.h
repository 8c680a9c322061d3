#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "verse_data/aya_record.h"

#include <string>

namespace tavrilo::cli {

// The hits as JSON Lines, one object per hit in the order of the hits, each
// line ending with "\n": the verse's place, its counts, its texts as stored
// and, for a search, the spans of its counted occurrences as [start, end]
// in code points of those texts. `query` null: no spans (every verse listed).
// {"sura":1,"sura_name":"Al-Fatihah","aya":1,"arabic_count":0,
//  "indonesia_count":1,"arabic":"…","translation":"Dengan nama Allah …",
//  "arabic_matches":[],"translation_matches":[[12,17]]}
[[nodiscard]] std::string format_hits_json_lines(const HitList& hits, const SearchQuery* query);

} // namespace tavrilo::cli
