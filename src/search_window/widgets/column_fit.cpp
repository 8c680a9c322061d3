/*
 * Reacts to two triggers: a resize of the viewport spreads its difference from the reference
 * length over the saved widths, and a dragged edge spreads the opposite change over the columns to
 * its right. Both go through spread and show_widths, but only the drag saves the outcome as the
 * new reference.
 */
#include "search_window/widgets/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <numeric>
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
    return false;
}

std::vector<int> ColumnFit::current_widths() const {
    std::vector<int> widths;
    for (int i = 0; i < static_cast<int>(columns.size()) && i < header->count(); ++i) {
        widths.push_back(header->sectionSize(i));
    }
    return widths;
}

void ColumnFit::take_reference() {
    reference_widths = current_widths();
    reference_length = std::accumulate(reference_widths.begin(), reference_widths.end(), 0);
}

void ColumnFit::fit_to_viewport() {
    // The reference starts empty, so it is first taken here, and again when the number of fitted
    // sections has changed.
    if (reference_widths.size() != current_widths().size()) {
        take_reference();
    }
    std::vector<int> widths = reference_widths;
    spread(widths, viewport->width() - reference_length, 0);
    show_widths(widths);
}

void ColumnFit::section_resized(int index, int old_width, int new_width) {
    if (adjusting || index < 0 || index >= static_cast<int>(columns.size())) {
        return;
    }
    std::vector<int> widths = current_widths();
    widths[index] = std::max(new_width, columns[index].min_width);
    // A drag from 100 to 130 passes on -30; a drag from 100 to 20 with a minimum of 40 ends at 40
    // and passes on 60.
    spread(widths, old_width - widths[index], index + 1);
    show_widths(widths);
    take_reference();
}

void ColumnFit::spread(std::vector<int>& widths, int delta, int first) const {
    std::vector<int> open;
    for (int i = first; i < static_cast<int>(widths.size()); ++i) {
        if (columns[i].stretches) {
            open.push_back(i);
        }
    }
    // Even shares in whole pixels; the last open column takes the rest of
    // each round. A column that reaches its minimum drops out.
    while (delta != 0 && !open.empty()) {
        const int count = static_cast<int>(open.size());
        std::vector<int> still_open;
        int given = 0;
        for (int k = 0; k < count; ++k) {
            const int i = open[k];
            const int share = k == count - 1 ? delta - given : delta / count;
            const int new_width = std::max(widths[i] + share, columns[i].min_width);
            // Counts what the column really took. With -50 for widths 100 and 30 and minimums of
            // 20, the first round gives 75 and 20, which uses 35; the second takes the other 15
            // from the first column, leaving 60.
            given += new_width - widths[i];
            widths[i] = new_width;
            if (new_width > columns[i].min_width) {
                still_open.push_back(i);
            }
        }
        delta -= given;
        open = std::move(still_open);
    }
}

void ColumnFit::show_widths(const std::vector<int>& widths) {
    // Resizing a section emits sectionResized, which section_resized would take for a drag and
    // save as a new reference; the flag makes it return at once.
    adjusting = true;
    for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
        if (header->sectionSize(i) != widths[i]) {
            header->resizeSection(i, widths[i]);
        }
    }
    adjusting = false;
}

} // namespace tavrilo
