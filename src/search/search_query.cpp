#include "search/search_query.h"

#include "base/whitespace.h"
#include "text_matching/normal_forms.h"

namespace tavrilo {

SearchQuery::SearchQuery(std::string_view raw_text, SearchSides sides, MatchMode mode,
                         bool ignore_marks, VerseFilter filter)
    : raw(trim(raw_text))
    , searched_sides(sides)
    , match_mode(mode)
    , marks_ignored(ignore_marks)
    , verse_filter(filter)
    , arabic(normalize_arabic(raw, ignore_marks))
    , indonesian(normalize_indonesian(raw))
    , marked(ignore_marks ? std::string_view() : std::string_view(arabic)) {}

} // namespace tavrilo
