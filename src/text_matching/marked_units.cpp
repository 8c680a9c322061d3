/*
 * Looks for a marks-kept query in a marks-kept verse by comparing letters and their mark sets, not
 * bytes. Both forms are read into units, and one walk from the left then reports the matching
 * places. The counter and the list of places both take their results from that walk, so they
 * agree. The needle's units are read once, the haystack's on every call.
 */
#include "text_matching/marked_units.h"

#include "base/utf8_reading.h"

namespace tavrilo {

namespace {

bool is_space(const MarkedUnit& unit) {
    return unit.base == U' ';
}

bool matches_at(const std::vector<MarkedUnit>& verse, std::size_t at,
                const std::vector<MarkedUnit>& query) {
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (!unit_matches(query[i], verse[at + i])) {
            return false;
        }
    }
    return true;
}

// Calls `found` with the first and one past the last unit of each place
// counted, from the left (see count_with_marks).
template <typename Found>
void for_each_place(const std::vector<MarkedUnit>& verse, const std::vector<MarkedUnit>& query,
                    bool whole_word, Found&& found) {
    if (query.empty() || query.size() > verse.size()) {
        return;
    }
    // The early return keeps this unsigned subtraction from wrapping, and the bound keeps every
    // index in matches_at inside the verse: 5 units against 2 give a last start of 3.
    const std::size_t last_start = verse.size() - query.size();
    for (std::size_t at = 0; at <= last_start;) {
        const std::size_t end = at + query.size();
        const bool whole = !whole_word || ((at == 0 || is_space(verse[at - 1])) &&
                                           (end == verse.size() || is_space(verse[end])));
        if (whole && matches_at(verse, at, query)) {
            found(at, end);
            if (!whole_word) {
                // Containment resumes after the match, so "aa" in "aaaa" is found at 0 and 2.
                // Whole-word mode moves on by one unit instead, so "a a" in "a a a" is found at
                // units 0 and 2, sharing the middle token.
                at = end;
                continue;
            }
        }
        ++at;
    }
}

} // namespace

std::vector<MarkedUnit> read_marked_units(std::string_view form) {
    std::vector<MarkedUnit> units;
    units.reserve(form.size() / 2);
    for (std::size_t pos = 0; pos < form.size();) {
        const std::size_t start = pos;
        const char32_t c = detail::next_code_point(form, pos);
        // Only a code point that deciding_mark gives back unchanged joins the unit before it; any
        // other starts a unit.
        const char32_t mark = c == U' ' ? 0 : deciding_mark(c);
        if (mark != 0 && mark == c && !units.empty() && !is_space(units.back())) {
            // A repeated mark sets the same bit again. Moving `end` along keeps the mark's bytes
            // inside the reported place.
            units.back().marks = static_cast<MarkSet>(units.back().marks | mark_bit(mark));
            units.back().end = pos;
            continue;
        }
        units.push_back({c, 0, start, pos});
    }
    return units;
}

bool unit_matches(const MarkedUnit& query, const MarkedUnit& verse) {
    return query.base == verse.base && marks_match(query.marks, verse.marks);
}

MarkedNeedle::MarkedNeedle(std::string_view form)
    : units(read_marked_units(form)) {}

std::size_t count_with_marks(std::string_view haystack, const MarkedNeedle& needle,
                             bool whole_word) {
    std::size_t count = 0;
    if (needle.empty()) {
        return count;
    }
    for_each_place(read_marked_units(haystack), needle.unit_list(), whole_word,
                   [&count](std::size_t /*first*/, std::size_t /*end*/) { ++count; });
    return count;
}

std::vector<BytePlace> places_with_marks(std::string_view haystack, const MarkedNeedle& needle,
                                         bool whole_word) {
    std::vector<BytePlace> places;
    if (needle.empty()) {
        return places;
    }
    const std::vector<MarkedUnit> verse = read_marked_units(haystack);
    for_each_place(verse, needle.unit_list(), whole_word, [&](std::size_t first, std::size_t end) {
        // The needle is not empty here, so `end - 1` is at least `first`.
        places.push_back({verse[first].start, verse[end - 1].end});
    });
    return places;
}

} // namespace tavrilo
