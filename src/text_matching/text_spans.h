#pragma once

#include "text_matching/occurrences.h"
#include "text_matching/traced_forms.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavrilo {

// A stretch of a stored text, [start, end), counted in code points.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A character of general category Mn, Mc or Me: it belongs to the letter
// before it, so no span begins on one or stops right before one.
[[nodiscard]] bool is_combining_mark(char32_t c);

// Where in `stored` the places lie that count_in_normal_forms counts for
// `needle` in `form`, the traced normal form of `stored`: one span per place,
// in the same order, each widened to whole letters with their marks. In
// "ٱللَّهِ" (marks ignored, normal form "الله") the needle "لل" in
// containment mode gives {1, 5}: both lams with the shadda and the fatha.
[[nodiscard]] std::vector<TextSpan> match_spans(std::string_view stored, const TracedForm& form,
                                                std::string_view needle, bool whole_word);

// The spans of `places` in `form`, found by any counter of normal forms, as
// match_spans makes them: each covers the stored letters of its place with
// all their marks.
[[nodiscard]] std::vector<TextSpan> spans_of_places(std::string_view stored, const TracedForm& form,
                                                    const std::vector<BytePlace>& places);

} // namespace tavrilo
