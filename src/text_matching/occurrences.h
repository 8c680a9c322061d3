#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavrilo {

// Places where the tokens of `needle` occur as consecutive tokens of
// `haystack`; overlapping matches count. ("a a a", "a a") -> 2.
[[nodiscard]] std::size_t count_token_sequence(std::string_view haystack, std::string_view needle);

// Whole-word count, or else non-overlapping substring count from the left.
// ("aaaa", "aa", false) -> 2.
[[nodiscard]] std::size_t count_occurrences(std::string_view haystack, std::string_view needle,
                                            bool whole_word);

// count_occurrences for two normal forms (tokens joined by single U+0020, no
// space at either end, well-formed UTF-8), which need no splitting: a token
// ends only at a space. The search counts with this one, except on the
// Arabic side with the marks kept (count_with_marks, marked_units.h).
[[nodiscard]] std::size_t count_in_normal_forms(std::string_view haystack, std::string_view needle,
                                                bool whole_word);

// Where a normal form's bytes [start, end) hold one place that
// count_in_normal_forms counts.
struct BytePlace {
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const BytePlace&, const BytePlace&) = default;
};

// The places that count_in_normal_forms counts, from the left, as many as it
// counts. ("sayang yang", "yang", true) -> {7, 11}; with false also {2, 6}.
[[nodiscard]] std::vector<BytePlace>
places_in_normal_forms(std::string_view haystack, std::string_view needle, bool whole_word);

} // namespace tavrilo
