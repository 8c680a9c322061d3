/*
 * Converts spans counted in code points into the positions Qt uses. A table of places is built
 * once per text, with one entry for each code point and one for the end, and each span is then
 * looked up in it by index. The two conversions differ only in how much width a code point is
 * given.
 */
#include "search_window/texts/match_marks.h"

namespace tavrilo {

namespace {

// The place of every code point of `text`, and of its end, counted by
// `width`, which gives what the code point at a UTF-16 index takes.
template <typename Width> std::vector<int> code_point_places(const QString& text, Width width) {
    // With UTF-16 widths, "a", an emoji and "b" give 0, 1, 3, 4, so the span from 1 to 2 becomes 1
    // to 3.
    std::vector<int> places;
    places.reserve(static_cast<std::size_t>(text.size()) + 1);
    int place = 0;
    for (qsizetype i = 0; i < text.size();) {
        places.push_back(place);
        // A surrogate without its partner counts as a code point of one unit, so the loop still
        // advances.
        const qsizetype units =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        place += width(i, units);
        i += units;
    }
    places.push_back(place);
    return places;
}

std::vector<MarkRange> ranges_at(const std::vector<int>& places, const std::vector<TextSpan>& spans,
                                 int offset) {
    std::vector<MarkRange> ranges;
    // The end is in the table even for an empty text, so this cannot wrap below zero.
    const std::size_t last = places.size() - 1;
    for (const TextSpan& span : spans) {
        // Empty spans and those reaching past the text are dropped, which keeps both lookups in
        // range.
        if (span.start < span.end && span.end <= last) {
            ranges.push_back({offset + places[span.start], offset + places[span.end]});
        }
    }
    return ranges;
}

// The document positions of the code points of `text`.
std::vector<int> document_places(const QString& text) {
    const auto positions = [&text](qsizetype index, qsizetype count) {
        // A "\r\n" pair takes one position in the document: "a\r\nb" gives 0, 1, 2, 2, 3, and so a
        // length of 3.
        const bool joined_line_feed =
            text.at(index) == u'\n' && index > 0 && text.at(index - 1) == u'\r';
        return joined_line_feed ? 0 : static_cast<int>(count);
    };
    return code_point_places(text, positions);
}

} // namespace

std::vector<MarkRange> utf16_ranges(const QString& text, const std::vector<TextSpan>& spans) {
    const auto units = [](qsizetype /*index*/, qsizetype count) {
        return static_cast<int>(count);
    };
    return ranges_at(code_point_places(text, units), spans, 0);
}

std::vector<MarkRange> document_ranges(const QString& text, const std::vector<TextSpan>& spans,
                                       int offset) {
    return ranges_at(document_places(text), spans, offset);
}

int document_length(const QString& text) {
    return document_places(text).back();
}

} // namespace tavrilo
