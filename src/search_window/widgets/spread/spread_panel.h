#pragma once

#include "search_window/widgets/spread/spread_bars.h"

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTableView;

namespace tavrilo {

class SpreadChart;
class SpreadTableModel;

// The "Sebaran" tab: how the current hits spread over the suras or the juz,
// as a chart and as a table of the same numbers. Choosing a bar (a click,
// or Return on its row) emits bar_chosen with what it stands for.
class SpreadPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SpreadPanel(QWidget* parent = nullptr);

    // The hits to show, whether their file has the standard numbering, and
    // its sura names in sura order (for the suras without hits).
    void show_hits(const HitList& hits, bool standard_numbering,
                   const std::vector<std::string>& sura_names);

    [[nodiscard]] SpreadAxis axis() const;
    [[nodiscard]] SpreadMeasure measure() const;
    // What a saved image shows: the chart with its band and legend.
    [[nodiscard]] QWidget* chart_widget() const;

signals:
    void bar_chosen(tavrilo::SpreadAxis axis, std::int64_t key);
    void save_requested();

private:
    void _redraw();
    void _choose_row(int row);

    HitList hits;
    bool standard_numbering = false;
    std::vector<std::string> sura_names;

    QComboBox* axis_combo = nullptr;
    QComboBox* measure_combo = nullptr;
    QPushButton* save_button = nullptr;
    SpreadChart* chart = nullptr;
    QTableView* table = nullptr;
    SpreadTableModel* model = nullptr;
};

} // namespace tavrilo
