#pragma once

#include "verse_data/standard_numbering_table.h"

#include <QWidget>
#include <optional>
#include <vector>

class QChart;
class QChartView;

namespace tavrilo {

// A thin strip under the chart's plot area, one cell under each bar in the
// colour of its sura's kind. It follows the plot area as the chart resizes.
class KindBand final : public QWidget {
    Q_OBJECT

public:
    KindBand(QChart* chart, QChartView* view, QWidget* parent = nullptr);

    void set_chart(QChart* shown);
    void set_kinds(std::vector<std::optional<SuraKind>> kinds);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QChart* chart = nullptr;
    QChartView* view;
    std::vector<std::optional<SuraKind>> kinds;
};

} // namespace tavrilo
