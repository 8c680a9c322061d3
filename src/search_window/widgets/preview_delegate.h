#pragma once

#include "search_window/texts/match_marks.h"
#include "text_matching/text_spans.h"

#include <QStyledItemDelegate>
#include <unordered_map>
#include <vector>

namespace tavrilo {

class ResultsTable;
class ResultsModel;

// Paints the preview cells of the results table with the matches that the
// preview shows in bold, in the colour of the rest of the row, selected or
// not; the text is the cell's own. A row's bold places are asked of the
// table's model when the row is first painted and kept until the rows
// change, so a refill costs nothing more and only the rows on screen are
// ever looked at.
class PreviewDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PreviewDelegate(ResultsTable* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The bold ranges of the cell, in UTF-16 units of its text.
    [[nodiscard]] const std::vector<MarkRange>& bold_ranges(const QModelIndex& index) const;

private:
    const ResultsModel* model;
    mutable std::unordered_map<int, std::vector<MarkRange>> by_row;
};

// Puts a PreviewDelegate on the preview column of the results table.
void mark_preview_matches(ResultsTable* table);

} // namespace tavrilo
