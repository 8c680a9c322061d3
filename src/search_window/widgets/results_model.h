#pragma once

#include "search/preview_excerpt.h"
#include "search/search_hit.h"
#include "search/search_query.h"
#include "text_matching/text_spans.h"

#include <QAbstractTableModel>
#include <QModelIndex>
#include <QVariant>
#include <vector>

namespace tavrilo {

// The hits of the window's last search as the results table shows them: a
// row is a hit, in file order until the table is sorted by a column; the
// columns are those of RESULT_COLUMNS, "No." numbering the rows as shown.
// The texts of a cell are made when the view asks for them, so a refill
// costs no more than the hits it takes over.
class ResultsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `hits`, found by `query`, in place of the hits shown so far.
    void show_hits(HitList hits, SearchQuery query);

    // In file order.
    [[nodiscard]] const HitList& hits() const { return shown_hits; }
    // The query that found the hits, so that a hit can show where it
    // matched; empty before the first search and for a verse only shown.
    [[nodiscard]] const SearchQuery& query() const { return shown_query; }
    // The hits in the order the rows show them.
    [[nodiscard]] HitList hits_in_order() const;
    // The position in hits() of the hit of `row`, and the row of a position.
    [[nodiscard]] std::size_t position_of(int row) const {
        return order[static_cast<std::size_t>(row)];
    }
    [[nodiscard]] int row_of(std::size_t position) const;
    [[nodiscard]] const SearchHit& hit_at(int row) const { return shown_hits[position_of(row)]; }

    // The spans of the translation of the hit of `row` that its preview
    // shows, in code points of the translation; none for a row without a
    // hit or without a match in its translation.
    [[nodiscard]] std::vector<TextSpan> translation_spans(int row) const;

    // The preview's plain text with its spans, where no cell width is known
    // (screen readers, the cell's own text): the excerpt at 160 code points.
    [[nodiscard]] PreviewExcerpt preview(int row) const;

    // Orders the rows by a column, ties in file order; the selection stays
    // on its hit. Column 0, ascending, is file order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    HitList shown_hits;
    SearchQuery shown_query;
    // The position in shown_hits of the hit of each row.
    std::vector<std::size_t> order;
};

} // namespace tavrilo
