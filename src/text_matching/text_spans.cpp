#include "text_matching/text_spans.h"

#include "base/utf8_reading.h"
#include "text_matching/occurrences.h"

#include <algorithm>
#include <unicode/uchar.h>

namespace tavrilo {

namespace {

// The stored text read once: where each code point begins, in bytes, with
// the text's size after the last, and which code points are marks.
struct CodePoints {
    std::vector<std::size_t> starts;
    std::vector<bool> marks;

    explicit CodePoints(std::string_view text) {
        for (std::size_t pos = 0; pos < text.size();) {
            starts.push_back(pos);
            marks.push_back(is_combining_mark(detail::next_code_point(text, pos)));
        }
        starts.push_back(text.size());
    }

    [[nodiscard]] std::size_t count() const { return marks.size(); }

    // The code point that holds the byte at `offset`.
    [[nodiscard]] std::size_t holding(std::size_t offset) const {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                        starts.begin()) -
               1;
    }

    // The first code point that begins at or after `offset`.
    [[nodiscard]] std::size_t from(std::size_t offset) const {
        return static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), offset) -
                                        starts.begin());
    }
};

} // namespace

bool is_combining_mark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

std::vector<TextSpan> match_spans(std::string_view stored, const TracedForm& form,
                                  std::string_view needle, bool whole_word) {
    return spans_of_places(stored, form, places_in_normal_forms(form.text, needle, whole_word));
}

std::vector<TextSpan> spans_of_places(std::string_view stored, const TracedForm& form,
                                      const std::vector<BytePlace>& places) {
    std::vector<TextSpan> spans;
    if (places.empty()) {
        return spans;
    }
    const CodePoints code_points(stored);
    spans.reserve(places.size());
    for (const BytePlace& place : places) {
        std::size_t start = code_points.holding(form.origins[place.start].begin);
        std::size_t end = code_points.from(form.origins[place.end - 1].end);
        // A mark goes with the letter it stands on, in the span or out of it.
        while (start > 0 && code_points.marks[start]) {
            --start;
        }
        while (end < code_points.count() && code_points.marks[end]) {
            ++end;
        }
        spans.push_back({start, end});
    }
    return spans;
}

} // namespace tavrilo
