#pragma once

#include "search_window/widgets/spread/spread_bars.h"

#include <QAbstractTableModel>
#include <vector>

namespace tavrilo {

// The chart's numbers as a table, for the keyboard and for screen readers:
// one row per bar, in the order of the bars.
class SpreadTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NAME, KIND, VERSES, ARABIC, INDONESIA, COLUMN_COUNT };

    using QAbstractTableModel::QAbstractTableModel;

    void set_bars(std::vector<SpreadBar> bars, SpreadAxis axis);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    std::vector<SpreadBar> bars;
    SpreadAxis axis = SpreadAxis::sura;
};

} // namespace tavrilo
