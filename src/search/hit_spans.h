#pragma once

#include "search/search_query.h"
#include "text_matching/text_spans.h"
#include "verse_data/aya_record.h"

#include <vector>

namespace tavrilo {

// Where a search matched one verse: a span per counted occurrence in the
// stored Arabic text and in the stored translation, in text order. Each side
// holds as many spans as find_hits counts there; whole-word matches may
// overlap, as their counting allows, containment matches do not. A span
// cannot split a stored character: where one gives several code points of
// the normal form, the matches in them share it ("s" in "Straße" gives the
// spans of "S" and twice that of "ß").
struct HitSpans {
    std::vector<TextSpan> arabic;
    std::vector<TextSpan> translation;
};

// The spans of `record` for `query`, by the rules of find_hits: a side is
// read only when the query reads it. Made for one verse at a time, when it
// is shown; the search itself never makes them.
[[nodiscard]] HitSpans find_hit_spans(const AyaRecord& record, const SearchQuery& query);

// The translation's side of find_hit_spans alone, as a preview row needs it.
[[nodiscard]] std::vector<TextSpan> find_translation_spans(const AyaRecord& record,
                                                           const SearchQuery& query);

} // namespace tavrilo
