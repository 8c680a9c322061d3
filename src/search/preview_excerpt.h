#pragma once

#include "text_matching/text_spans.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// What a preview cell shows of a translation: a stretch of it with each line
// feed turned into a space, "..." before it when it does not begin at the
// start and "..." after it when it does not reach the end, and the spans
// that fall inside it, in code points of `text`.
struct PreviewExcerpt {
    std::string text;
    std::vector<TextSpan> spans;

    friend bool operator==(const PreviewExcerpt&, const PreviewExcerpt&) = default;
};

// Whether an excerpt fits the room it is made for, as a cell measures its
// text. A longer stretch of the same translation must never fit where a
// shorter one does not.
using ExcerptFits = std::function<bool(const PreviewExcerpt&)>;

// The longest excerpt of `translation` that fits and shows its first span:
// the whole text when it fits, else whole words around the first span, as
// many before it as after it, the room left going to the side that has more
// words. Without spans the excerpt begins at the start. Only where the
// match's own words do not fit is a word cut, after the match's start. With
// room for 32 code points, "Dan (ingatlah) ketika Tuhanmu berfirman kepada
// para malaikat" with its span on "Tuhanmu" gives "...ketika Tuhanmu
// berfirman...".
[[nodiscard]] PreviewExcerpt preview_excerpt(std::string_view translation,
                                             const std::vector<TextSpan>& spans,
                                             const ExcerptFits& fits);

// The same with room for `room` code points, the "..." counted: for the
// texts that do not know how wide a cell is (accessible names, the table's
// plain text).
[[nodiscard]] PreviewExcerpt preview_excerpt(std::string_view translation,
                                             const std::vector<TextSpan>& spans, std::size_t room);

} // namespace tavrilo
