#pragma once

#include "text_matching/deciding_marks.h"
#include "text_matching/occurrences.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavrilo {

// One unit of an Arabic normal form with the marks kept: a letter or number
// with the deciding marks on it, or the space between two tokens. `start`
// and `end` are its bytes in the form, its marks included.
struct MarkedUnit {
    char32_t base = 0; // U+0020 for a space
    MarkSet marks = 0;
    std::size_t start = 0;
    std::size_t end = 0;
};

// The units of a form made by normalize_arabic with the marks kept. A
// deciding mark stands on the unit before it; one with no unit before it is
// a unit of its own (no normal form holds one).
[[nodiscard]] std::vector<MarkedUnit> read_marked_units(std::string_view form);

// Whether the query's unit `query` stands for the verse's unit `verse`: the
// same letter (or both spaces) and marks_match. مَ stands for مَ and مَّ, not
// for مِ; م stands for each of them.
[[nodiscard]] bool unit_matches(const MarkedUnit& query, const MarkedUnit& verse);

// A query's marks-kept form read into units once, for counting it in many
// verses.
class MarkedNeedle final {
public:
    explicit MarkedNeedle(std::string_view form);

    [[nodiscard]] bool empty() const { return units.empty(); }
    [[nodiscard]] const std::vector<MarkedUnit>& unit_list() const { return units; }

private:
    std::vector<MarkedUnit> units;
};

// count_in_normal_forms for two marks-kept forms, comparing unit by unit:
// whole-word mode counts every run of whole tokens of `haystack` that the
// needle's tokens stand for (runs may overlap); containment mode compares
// along the whole form, spaces included, and counts the runs that do not
// overlap, from the left. ("مَنۡ مِنۢ", "مَن", true) -> 1; ("مَنۡ مِنۢ",
// "من", true) -> 2.
[[nodiscard]] std::size_t count_with_marks(std::string_view haystack, const MarkedNeedle& needle,
                                           bool whole_word);

// The places that count_with_marks counts, from the left, as many as it
// counts, each from its first unit's first byte to its last unit's last.
[[nodiscard]] std::vector<BytePlace> places_with_marks(std::string_view haystack,
                                                       const MarkedNeedle& needle, bool whole_word);

} // namespace tavrilo
