/*
 * Measures and places with the same walk over the items, arrange, so the height reported for a
 * width agrees with the lines drawn at that width. Items keep the size of their hints, and empty
 * ones, such as those of hidden widgets, take neither room nor gap. The row owns its layout items
 * and deletes them when it goes.
 */
#include "search_window/widgets/wrapping_row.h"

#include <QWidget>
#include <algorithm>

namespace tavrilo {

WrappingRow::WrappingRow(QWidget* parent, int item_gap, int line_gap)
    : QLayout(parent)
    , item_gap(item_gap)
    , line_gap(line_gap) {
    setContentsMargins(0, 0, 0, 0);
}

WrappingRow::~WrappingRow() {
    // takeAt gives null once the list is empty, which ends the loop. Deleting the item of a widget
    // leaves the widget itself to its parent.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void WrappingRow::addItem(QLayoutItem* item) {
    items.append(item);
}

QLayoutItem* WrappingRow::itemAt(int index) const {
    // Qt walks a layout by counting up until it gets null, so an index past the end must be
    // answered, not asserted.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int index) {
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

int WrappingRow::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingRow::sizeHint() const {
    // All on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items) {
        if (item->isEmpty()) {
            continue;
        }
        // The gap goes only between items: widths 100 and 50 with a gap of 8 give 158.
        width += (width > 0 ? item_gap : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize WrappingRow::minimumSize() const {
    // As narrow as the widest item, one per line.
    QSize size;
    for (const QLayoutItem* item : items) {
        if (!item->isEmpty()) {
            // Width and height grow separately, so the height is that of the tallest item, not of
            // all the lines stacked.
            size = size.expandedTo(item->sizeHint());
        }
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void WrappingRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRow::line_count(int width) const {
    int lines = 0;
    arrange(QRect(0, 0, width, 0), false, &lines);
    return lines;
}

int WrappingRow::arrange(const QRect& rect, bool place, int* lines) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int line_height = 0;
    int line_total = 0;
    // The items of the line being filled, so that they can be centred on it.
    QList<QLayoutItem*> line;
    // The line's height is known only once its last item is in, so items are first placed at the
    // top of the line and moved down here: one 20 high on a line of 30 moves by 5. Their x is read
    // back from that first placing.
    const auto finish_line = [&] {
        for (QLayoutItem* item : line) {
            const QSize size = item->sizeHint();
            const QRect cell = item->geometry();
            if (place) {
                item->setGeometry(
                    QRect(QPoint(cell.x(), y + (line_height - size.height()) / 2), size));
            }
        }
        line.clear();
    };
    for (QLayoutItem* item : items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // QRect's right edge is x + width - 1, hence the 1 added. In a width of 200, items of 120
        // and 72 with a gap of 8 just fit; one pixel more wraps. The first item of a line is taken
        // however wide it is, so no line stays empty.
        if (!line.isEmpty() && x + item_gap + size.width() > area.right() + 1) {
            finish_line();
            x = area.x();
            y += line_height + line_gap;
            line_height = 0;
        } else if (!line.isEmpty()) {
            x += item_gap;
        }
        if (line.isEmpty()) {
            ++line_total;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        line.append(item);
        x += size.width();
        line_height = std::max(line_height, size.height());
    }
    finish_line();
    if (lines != nullptr) {
        *lines = line_total;
    }
    const QMargins margins = contentsMargins();
    // y began below the top margin, so taking off the rectangle's own y leaves that margin counted
    // in. A row without visible items gives the margins alone.
    return y + line_height - rect.y() + margins.bottom();
}

} // namespace tavrilo
