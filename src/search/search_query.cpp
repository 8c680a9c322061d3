/*
 * Builds a query's normal forms once, in the order the class declares its members: the trimmed
 * text and the mark setting must exist before the forms that read them.
 */
#include "search/search_query.h"

#include "base/whitespace.h"
#include "text_matching/normal_forms.h"

namespace tavrilo {

SearchQuery::SearchQuery(std::string_view raw_text, SearchSides sides, MatchMode mode,
                         bool ignore_marks, VerseFilter filter,
                         std::shared_ptr<const WordFamilies> word_families)
    : raw(trim(raw_text))
    , searched_sides(sides)
    , match_mode(mode)
    , marks_ignored(ignore_marks || mode == MatchMode::word_forms)
    , verse_filter(filter)
    , arabic(normalize_arabic(raw, marks_ignored))
    , indonesian(normalize_indonesian(raw))
    , marked(marks_ignored ? std::string_view() : std::string_view(arabic)) {
    // Without families the pointer stays null, and has_families then keeps both sides unread in
    // this mode.
    if (mode == MatchMode::word_forms && word_families != nullptr) {
        arabic_words = word_families->arabic_query(raw);
        indonesian_words = word_families->indonesian_query(raw);
        families = std::move(word_families);
    }
}

} // namespace tavrilo
