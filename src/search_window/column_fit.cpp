/*
 * Keeps a tree view's columns filling its viewport. Two events lead to one routine: a viewport
 * resize shares the missing or excess pixels among the stretching columns, and a dragged edge
 * shares them among those to its right. Widths set here make the header signal again, which a flag
 * keeps from being taken for a drag.
 */
#include "search_window/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace tavrilo {

ColumnFit::ColumnFit(QTreeView* view, std::vector<Limits> columns)
    : QObject(view)
    , header(view->header())
    , viewport(view->viewport())
    , columns(std::move(columns)) {
    viewport->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, &ColumnFit::section_resized);
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport && event->type() == QEvent::Resize) {
        fit_to_viewport();
    }
    // False lets the viewport handle its own resize as well.
    return false;
}

void ColumnFit::fit_to_viewport() {
    spread(viewport->width() - header->length(), 0);
}

void ColumnFit::section_resized(int index, int old_width, int new_width) {
    if (adjusting || index < 0 || index >= static_cast<int>(columns.size())) {
        return;
    }
    const int width = std::max(new_width, columns[index].min_width);
    if (width != new_width) {
        set_width(index, width);
    }
    // Dragged from 100 to 40 with a minimum of 60, the column settles at 60 and hands 40 pixels
    // on.
    spread(old_width - width, index + 1);
}

int ColumnFit::spread(int delta, int first) {
    std::vector<int> open;
    for (int i = first; i < static_cast<int>(columns.size()); ++i) {
        if (columns[i].stretches && i < header->count()) {
            open.push_back(i);
        }
    }
    // Even shares in whole pixels; the last open column takes the rest of
    // each round. A column that reaches its minimum drops out.
    while (delta != 0 && !open.empty()) {
        // Taking 100 from widths 200 and 80 with minimums of 60: 150 and 60 after one round, then
        // the first alone gives the last 30 and ends at 120.
        const int count = static_cast<int>(open.size());
        std::vector<int> still_open;
        int given = 0;
        for (int k = 0; k < count; ++k) {
            const int i = open[k];
            const int share = k == count - 1 ? delta - given : delta / count;
            const int old_width = header->sectionSize(i);
            const int new_width = std::max(old_width + share, columns[i].min_width);
            set_width(i, new_width);
            given += new_width - old_width;
            if (new_width > columns[i].min_width) {
                still_open.push_back(i);
            }
        }
        delta -= given;
        open = std::move(still_open);
    }
    return delta;
}

void ColumnFit::set_width(int index, int width) {
    if (header->sectionSize(index) == width) {
        return;
    }
    adjusting = true;
    header->resizeSection(index, width);
    adjusting = false;
}

} // namespace tavrilo
