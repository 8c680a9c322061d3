#pragma once

#include "text_matching/text_spans.h"

#include <QString>
#include <vector>

namespace tavrilo {

// A stretch [start, end) of a QString, in UTF-16 code units, or of a text
// document, in its positions.
struct MarkRange {
    int start = 0;
    int end = 0;

    friend bool operator==(const MarkRange&, const MarkRange&) = default;
};

// The spans, in code points of `text`, as UTF-16 ranges of `text`: a letter
// outside the Basic Multilingual Plane takes two units.
[[nodiscard]] std::vector<MarkRange> utf16_ranges(const QString& text,
                                                  const std::vector<TextSpan>& spans);

// The same for a document into which QTextCursor::insertText put `text` at
// position `offset`: there a carriage return and a line feed together make
// one paragraph break, one position.
[[nodiscard]] std::vector<MarkRange>
document_ranges(const QString& text, const std::vector<TextSpan>& spans, int offset);

// The number of positions that `text` takes in such a document.
[[nodiscard]] int document_length(const QString& text);

} // namespace tavrilo
