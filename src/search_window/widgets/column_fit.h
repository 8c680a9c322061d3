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
//
// The widths follow from the viewport's width alone: they are worked out
// each time from the widths the columns had at a reference width (at the
// start, or after the user's last drag), so a column held at its minimum
// while the view is narrow gets its share back when the view widens again.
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
    // Shares `delta` pixels among the stretching columns of `widths` from
    // `first` on, as far as their minimum widths let them.
    void spread(std::vector<int>& widths, int delta, int first) const;
    [[nodiscard]] std::vector<int> current_widths() const;
    void show_widths(const std::vector<int>& widths);
    void take_reference();

    QHeaderView* header;
    QWidget* viewport;
    std::vector<Limits> columns;
    // The widths at `reference_length`, the total width they were made for.
    std::vector<int> reference_widths;
    int reference_length = 0;
    bool adjusting = false;
};

} // namespace tavrilo
