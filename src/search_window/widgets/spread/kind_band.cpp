/*
 * Paints one coloured cell per bar beneath the chart, using the chart's own plot area for the
 * horizontal position. Whoever owns the band hands it a chart and one kind per bar; either change,
 * or a move of the plot area, schedules a repaint. The chart is only borrowed, so a replaced chart
 * must be handed over here before the old one is deleted.
 */
#include "search_window/widgets/spread/kind_band.h"

#include "search_window/widgets/spread/spread_colours.h"

#include <QChart>
#include <QChartView>
#include <QPainter>

namespace tavrilo {

namespace {

constexpr int BAND_HEIGHT = 10;

} // namespace

KindBand::KindBand(QChart* chart, QChartView* view, QWidget* parent)
    : QWidget(parent)
    , view(view) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SPREAD_BACKGROUND);
    setPalette(colours);
    set_chart(chart);
}

void KindBand::set_chart(QChart* shown) {
    chart = shown;
    connect(chart, &QChart::plotAreaChanged, this, qOverload<>(&QWidget::update));
    update();
}

void KindBand::set_kinds(std::vector<std::optional<SuraKind>> new_kinds) {
    kinds = std::move(new_kinds);
    update();
}

QSize KindBand::sizeHint() const {
    return {0, BAND_HEIGHT};
}

void KindBand::paintEvent(QPaintEvent*) {
    if (kinds.empty()) {
        return;
    }
    // The plot area in this widget's coordinates: the view and the band
    // share their left edge and width.
    const QRectF plot = chart->plotArea();
    const QPoint left = view->mapFromScene(chart->mapToScene(plot.topLeft()));
    const QPoint right = view->mapFromScene(chart->mapToScene(plot.topRight()));
    // The cells split the plot width evenly: 570 pixels for 114 kinds gives cells of 5, and the
    // one at i = 9 starts 45 pixels from the plot's left edge.
    const double cell =
        static_cast<double>(right.x() - left.x()) / static_cast<double>(kinds.size());
    QPainter painter(this);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!kinds[i]) {
            continue;
        }
        const QRectF rect(left.x() + cell * static_cast<double>(i), 0.0, cell, height());
        painter.fillRect(rect,
                         *kinds[i] == SuraKind::makkiyah ? SPREAD_MAKKIYAH : SPREAD_MADANIYAH);
    }
}

} // namespace tavrilo
