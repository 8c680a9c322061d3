#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "text_matching/text_spans.h"

#include <QAbstractTableModel>
#include <QModelIndex>
#include <QVariant>
#include <vector>

namespace tavrilo {

// The hits of the window's last search as the results table shows them: a
// row is a hit, at its place in the hit list; the columns are those of
// RESULT_COLUMNS. The texts of a cell are made when the view asks for them,
// so a refill costs no more than the hits it takes over.
class ResultsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `hits`, found by `query`, in place of the hits shown so far.
    void show_hits(HitList hits, SearchQuery query);

    [[nodiscard]] const HitList& hits() const { return shown_hits; }
    // The query that found the hits, so that a hit can show where it
    // matched; empty before the first search and for a verse only shown.
    [[nodiscard]] const SearchQuery& query() const { return shown_query; }

    // The spans of the hit of `row` that its preview shows, in code points
    // of the preview; none for a row without a hit.
    [[nodiscard]] std::vector<TextSpan> preview_spans(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    HitList shown_hits;
    SearchQuery shown_query;
};

} // namespace tavrilo
