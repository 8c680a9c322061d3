#include "search_window/widgets/results_table.h"

#include "search_window/widgets/column_fit.h"
#include "search_window/widgets/results_model.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

constexpr int NATURAL_ROWS = 4;
constexpr int MINIMUM_ROWS = 2;

// The first press of a double click has already selected the row under the
// pointer, so the handler, which reads the selection, may run before the
// view sees the double click itself.
class DoubleClickWatcher final : public QObject {
public:
    DoubleClickWatcher(QObject* parent, std::function<void(QEvent*)> handler)
        : QObject(parent)
        , handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler(event);
        }
        return false;
    }

private:
    std::function<void(QEvent*)> handler;
};

} // namespace

int column_of(std::string_view id) {
    const auto found = std::find_if(RESULT_COLUMNS.begin(), RESULT_COLUMNS.end(),
                                    [id](const ResultColumn& column) { return column.id == id; });
    return static_cast<int>(found - RESULT_COLUMNS.begin());
}

ResultsTable::ResultsTable(QWidget* parent)
    : QTreeView(parent)
    , results_model(new ResultsModel(this)) {
    setModel(results_model);
    // A heading sorts its column; the rows start in file order, without a
    // sorted column.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    // After a sort the selected hit stays in view.
    connect(results_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (currentIndex().isValid()) {
            scrollTo(currentIndex());
        }
    });
}

void ResultsTable::show_hits(HitList hits, SearchQuery query) {
    results_model->show_hits(std::move(hits), std::move(query));
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    if (results_model->rowCount() == 0) {
        return;
    }
    const QModelIndex first = results_model->index(0, 0);
    setCurrentIndex(first);
    scrollTo(first);
}

void ResultsTable::clear_hits() {
    results_model->show_hits({}, {});
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void ResultsTable::select_row(int row) {
    if (row < 0 || row >= results_model->rowCount()) {
        return;
    }
    const QModelIndex index = results_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

std::optional<std::size_t> ResultsTable::selected_position() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return results_model->position_of(selected.front().row());
}

int ResultsTable::row_height() const {
    // The height one row takes under the current style, style sheet included.
    QStyleOptionViewItem row;
    initViewItemOption(&row);
    row.features |= QStyleOptionViewItem::HasDisplay;
    row.text = u"0"_s;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, {}, this).height();
}

int ResultsTable::height_for_rows(int rows) const {
    // The horizontal bar shows only when the columns are wider than the table.
    const bool cut = horizontalScrollBar()->isVisibleTo(this);
    return header()->sizeHint().height() + rows * row_height() +
           (cut ? horizontalScrollBar()->sizeHint().height() : 0) + 2 * frameWidth();
}

int ResultsTable::whole_rows_height(int height) const {
    const int rows = (height - height_for_rows(0)) / row_height();
    return height_for_rows(std::max(rows, MINIMUM_ROWS));
}

QSize ResultsTable::sizeHint() const {
    return {QTreeView::sizeHint().width(), height_for_rows(NATURAL_ROWS)};
}

QSize ResultsTable::minimumSizeHint() const {
    return {QTreeView::minimumSizeHint().width(), height_for_rows(MINIMUM_ROWS)};
}

ResultsTable* make_results_table(QWidget* parent) {
    auto* table = new ResultsTable(parent);
    table->setObjectName(u"tree"_s);
    table->setProperty("tavriloStyle", u"Treeview"_s);
    table->setRootIsDecorated(false);
    table->setItemsExpandable(false);
    table->setUniformRowHeights(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt draws the focus frame of a whole row with the Qt style alone, past
    // the style sheet, and it tints the selected row; the frame of the
    // focused cell goes through the style sheet, which draws none. The
    // window's focus ring marks the focused table instead.
    table->setAllColumnsShowFocus(false);
    // Only when the columns are cut: their minimum widths outgrow the table.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->verticalScrollBar()->setObjectName(u"tree_vscroll"_s);
    table->horizontalScrollBar()->setObjectName(u"tree_hscroll"_s);

    std::vector<ColumnFit::Limits> limits;
    for (const ResultColumn& column : RESULT_COLUMNS) {
        limits.push_back({column.min_width, column.stretches});
    }

    QHeaderView* header = table->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    const auto narrowest = std::min_element(
        RESULT_COLUMNS.begin(), RESULT_COLUMNS.end(),
        [](const ResultColumn& a, const ResultColumn& b) { return a.min_width < b.min_width; });
    header->setMinimumSectionSize(narrowest->min_width);
    for (int i = 0; i < static_cast<int>(RESULT_COLUMNS.size()); ++i) {
        header->resizeSection(i, RESULT_COLUMNS[static_cast<std::size_t>(i)].width);
    }
    new ColumnFit(table, std::move(limits));
    return table;
}

void watch_double_clicks(QTreeView* table, std::function<void(QEvent*)> handler) {
    auto* watcher = new DoubleClickWatcher(table, std::move(handler));
    table->viewport()->installEventFilter(watcher);
    table->header()->viewport()->installEventFilter(watcher);
}

} // namespace tavrilo
