#pragma once

#include <QObject>
#include <vector>

class QHeaderView;
class QTreeView;

namespace tavrilo {

// Keeps the columns of a tree view as wide as its viewport by widening or
// narrowing only the stretching columns, never below a column's minimum
// width. Qt's own stretch mode would pin those columns; here every edge
// stays draggable: a dragged column keeps its new width (at least its
// minimum) and the stretching columns to its right give or take the
// difference, as far as their minimum widths allow.
class ColumnFit final : public QObject {
public:
    struct Limits {
        int min_width;
        bool stretches;
    };

    ColumnFit(QTreeView* view, std::vector<Limits> columns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_to_viewport();
    void section_resized(int index, int old_width, int new_width);
    // Shares `delta` pixels among the stretching columns from `first` on and
    // gives back what their minimum widths would not let them take.
    int spread(int delta, int first);
    void set_width(int index, int width);

    QHeaderView* header;
    QWidget* viewport;
    std::vector<Limits> columns;
    bool adjusting = false;
};

} // namespace tavrilo
