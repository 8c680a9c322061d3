#pragma once

#include "search_window/widgets/spread/spread_bars.h"

#include <QWidget>
#include <vector>

class QChart;
class QChartView;
class QLabel;

namespace tavrilo {

class KindBand;

// The spread as a bar chart: one bar per entry, stacked by side or counting
// verses; in the sura view of a standard file a band under the bars marks
// the Makkiyah and Madaniyah suras, with its legend. Hovering a bar shows
// its numbers; clicking it emits bar_clicked with its position.
class SpreadChart final : public QWidget {
    Q_OBJECT

public:
    explicit SpreadChart(QWidget* parent = nullptr);

    void show_bars(std::vector<SpreadBar> bars, SpreadMeasure measure);
    [[nodiscard]] const std::vector<SpreadBar>& bars() const { return bars_; }

    // The tooltip text of a bar: "2. Al-Baqarah (Madaniyah)\n12 ayat | 3
    // kemunculan Arab | 40 kemunculan Indonesia".
    [[nodiscard]] static QString bar_text(const SpreadBar& bar);

signals:
    void bar_clicked(int position);

private:
    void _fill_series(SpreadMeasure measure);
    void _fill_axes(SpreadMeasure measure);
    void _show_tooltip(bool hovered, int position);

    std::vector<SpreadBar> bars_;
    QChart* chart = nullptr;
    QChartView* chart_view = nullptr;
    KindBand* kind_band = nullptr;
    QWidget* kind_legend = nullptr;
};

} // namespace tavrilo
