#pragma once

#include "search_window/texts/match_marks.h"
#include "search_window/widgets/preview_fit.h"
#include "text_matching/text_spans.h"

#include <QFont>
#include <QStyledItemDelegate>
#include <unordered_map>
#include <vector>

namespace tavrilo {

class ResultsTable;
class ResultsModel;

// Paints the preview cells of the results table: the translation cut to the
// cell's width around its first match, "..." at each cut end, with the
// matches it shows in bold, in the colour of the rest of the row, selected
// or not. A row's excerpt is made when the row is first painted at a width
// and kept until the rows or the width change, so a refill costs nothing
// more and only the rows on screen are ever looked at.
class PreviewDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PreviewDelegate(ResultsTable* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The bold ranges of the cell's own text, in UTF-16 units of it.
    [[nodiscard]] std::vector<MarkRange> bold_ranges(const QModelIndex& index) const;
    // What the cell shows at `width` pixels of text in `font`.
    [[nodiscard]] const FittedPreview& shown(const QModelIndex& index, const QFont& font,
                                             int width) const;

private:
    struct Shown {
        int width;
        QFont font;
        FittedPreview preview;
    };

    const ResultsModel* model;
    mutable std::unordered_map<int, Shown> by_row;
};

// Puts a PreviewDelegate on the preview column of the results table.
void mark_preview_matches(ResultsTable* table);

} // namespace tavrilo
