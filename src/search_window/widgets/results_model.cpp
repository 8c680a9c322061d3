/*
 * Serves the search hits to the table as rows and columns, without ever moving the hits
 * themselves. They stay in file order in shown_hits, while order maps each row to a position
 * there; sorting replaces only that mapping. Both have the same length, which show_hits() sets up
 * inside a model reset. Cell texts, previews and spans are worked out on request, from the row's
 * hit and the query that found it.
 */
#include "search_window/widgets/results_model.h"

#include "search/hit_order.h"
#include "search/hit_spans.h"
#include "search/hit_texts.h"
#include "search/preview_excerpt.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_table.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace tavrilo {

namespace {

// What each column orders by, left to right.
constexpr std::array<HitOrderKey, 6> ORDER_KEYS{
    HitOrderKey::position,
    HitOrderKey::sura,
    HitOrderKey::aya,
    HitOrderKey::arabic_count,
    HitOrderKey::indonesia_count,
    HitOrderKey::translation,
};
// A column number indexes both arrays, so they must match entry by entry; the assertion checks
// only their lengths.
static_assert(ORDER_KEYS.size() == RESULT_COLUMNS.size());

// The preview's plain text, for screen readers and wherever no cell width
// is known: as many code points as the old preview kept.
constexpr std::size_t PREVIEW_ROOM = 160;

} // namespace

void ResultsModel::show_hits(HitList hits, SearchQuery query) {
    beginResetModel();
    shown_hits = std::move(hits);
    shown_query = std::move(query);
    order.resize(shown_hits.size());
    // Row n shows position n again, so a new search starts in file order whatever the last sort
    // was.
    std::iota(order.begin(), order.end(), std::size_t{0});
    endResetModel();
}

HitList ResultsModel::hits_in_order() const {
    HitList in_order;
    in_order.reserve(order.size());
    for (const std::size_t position : order) {
        in_order.push_back(shown_hits[position]);
    }
    return in_order;
}

// Searches the rows one by one. The -1 for a position that no row shows can go straight to the
// table's select_row(), which ignores it.
int ResultsModel::row_of(std::size_t position) const {
    const auto found = std::find(order.begin(), order.end(), position);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::vector<TextSpan> ResultsModel::translation_spans(int row) const {
    // The range is tested first because hit_at() indexes without a check.
    if (row < 0 || row >= rowCount() || hit_at(row).indonesia_count == 0) {
        return {};
    }
    return find_translation_spans(*hit_at(row).record, shown_query);
}

// Needs a row that exists: unlike translation_spans(), it reads the hit without testing the row.
PreviewExcerpt ResultsModel::preview(int row) const {
    return preview_excerpt(hit_at(row).record->translation, translation_spans(row), PREVIEW_ROOM);
}

void ResultsModel::sort(int column, Qt::SortOrder sort_order) {
    // Qt uses column -1 for no sorted column, and the table sets it after a refill; the rows then
    // keep the file order that the reset gave them.
    if (column < 0 || column >= columnCount()) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::size_t> sorted =
        hit_order(shown_hits, ORDER_KEYS[static_cast<std::size_t>(column)],
                  sort_order == Qt::DescendingOrder);
    // The inverse of sorted, from position to row. If sorted is 2, 0, 1, then new_row is 1, 2, 0:
    // the hit at position 0 moves to row 1.
    std::vector<int> new_row(sorted.size());
    for (std::size_t row = 0; row < sorted.size(); ++row) {
        new_row[sorted[row]] = static_cast<int>(row);
    }
    // The selection and the current row move with their hits.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before) {
        // position_of() must still read the old order here, so the new one is stored only after
        // this loop.
        after.append(index.isValid()
                         ? createIndex(new_row[position_of(index.row())], index.column())
                         : QModelIndex());
    }
    order = std::move(sorted);
    // The indexes are moved before layoutChanged goes out, because the table answers that signal
    // by scrolling to its current index, which must already be on the hit's new row.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(shown_hits.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RESULT_COLUMNS.size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid indexes, those of another model and those out of range, so the array and
    // hit lookups below need no checks of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(RESULT_COLUMNS[column].alignment);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    const SearchHit& hit = hit_at(index.row());
    const AyaRecord& record = *hit.record;
    if (role == Qt::ToolTipRole) {
        // Only the last column, where the cell shows an excerpt, offers the whole translation as a
        // tool tip.
        return column == RESULT_COLUMNS.size() - 1 ? to_qstring(record.translation) : QVariant();
    }
    switch (column) {
    case 0:
        // Numbers the row as shown, not the hit, so the numbers still run from 1 downwards after a
        // sort.
        return QString::number(index.row() + 1);
    case 1:
        return to_qstring(sura_entry(record.sura_index, record.sura_name));
    case 2:
        return QString::number(record.aya_index);
    case 3:
        return QString::number(hit.arabic_count);
    case 4:
        return QString::number(hit.indonesia_count);
    default:
        // The delegate paints its own excerpt fitted to the cell, so this text serves readers of
        // the model that know no width.
        return to_qstring(preview(index.row()).text);
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    // A first click on a count's heading puts the most occurrences on top.
    if (role == Qt::InitialSortOrderRole) {
        return starts_descending(ORDER_KEYS[static_cast<std::size_t>(section)])
                   ? Qt::DescendingOrder
                   : Qt::AscendingOrder;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return RESULT_COLUMNS[static_cast<std::size_t>(section)].heading.toString();
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace tavrilo
