#pragma once

#include "search_window/match_marks.h"
#include "text_matching/text_spans.h"

#include <QStyledItemDelegate>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

class QTreeWidget;

namespace tavrilo {

// Paints the preview cells of the results table with the matches that the
// preview shows in bold, in the colour of the rest of the row, selected or
// not; the text is the cell's own. A row's bold places are asked for when
// the row is first painted and kept until the rows change, so a refill costs
// nothing more and only the rows on screen are ever looked at.
class PreviewDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The spans of the hit at a position of the hit list, in code points of
    // its preview.
    using SpanSource = std::function<std::vector<TextSpan>(std::size_t position)>;

    PreviewDelegate(QTreeWidget* table, SpanSource spans);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The bold ranges of the cell, in UTF-16 units of its text.
    [[nodiscard]] const std::vector<MarkRange>& bold_ranges(const QModelIndex& index) const;

private:
    SpanSource spans;
    mutable std::unordered_map<std::size_t, std::vector<MarkRange>> by_position;
};

// Puts a PreviewDelegate on the preview column of the results table.
void mark_preview_matches(QTreeWidget* table, PreviewDelegate::SpanSource spans);

} // namespace tavrilo
