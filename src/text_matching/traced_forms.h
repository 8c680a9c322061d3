#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The bytes [begin, end) of a source text that something came from.
struct SourceRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

// A normal form together with where each of its bytes came from, so that a
// place found in the normal form can be shown in the text it was made from.
// `text` holds exactly the bytes of normalize_arabic or normalize_indonesian;
// `origins` has one entry per byte of it, never decreasing. Every byte of a
// code point has the same origin: the source code points that gave it, all of
// those that the normalisation changed together. "Straße" -> "strasse", and
// both bytes "ss" come from the two bytes of "ß", [4, 6).
struct TracedForm {
    std::string text;
    std::vector<SourceRange> origins;
};

[[nodiscard]] TracedForm trace_arabic(std::string_view text, bool ignore_marks);
[[nodiscard]] TracedForm trace_indonesian(std::string_view text);

} // namespace tavrilo
