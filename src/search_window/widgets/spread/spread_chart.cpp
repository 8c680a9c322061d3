/*
 * Draws the bars with Qt Charts and keeps the band and legend of sura kinds in step with them.
 * Each call to show_bars stores the bars, swaps in a new chart, fills the series and then the
 * axes, and finally passes the kinds on to the band. The stored bars are shared state: a position
 * reported by a bar set on hover or click is an index into them, which holds because every set
 * gets exactly one value per bar in the same order.
 */
#include "search_window/widgets/spread/spread_chart.h"

#include "search_window/widgets/spread/kind_band.h"
#include "search_window/widgets/spread/spread_colours.h"
#include "verse_data/standard_numbering.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

// Labels under at most this many bars; more bars get fewer.
constexpr std::size_t ALL_LABELS_UP_TO = 20;

QBarSet* bar_set(const QString& name, const QColor& colour) {
    auto* set = new QBarSet(name);
    set->setColor(colour);
    // The border takes the fill colour, so that narrow bars show no outline of another colour.
    set->setBorderColor(colour);
    set->setLabelColor(SPREAD_LABELS);
    return set;
}

// The returned item belongs to `parent`, and its layout and labels belong to the item, so the
// caller has nothing to delete.
QWidget* kind_swatch(const QColor& colour, const QString& text, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* swatch = new QLabel(item);
    swatch->setFixedSize(12, 12);
    // The label has no text or pixmap; it shows the colour only because it fills its background
    // from the palette.
    swatch->setAutoFillBackground(true);
    QPalette colours = swatch->palette();
    colours.setColor(QPalette::Window, colour);
    swatch->setPalette(colours);
    auto* label = new QLabel(text, item);
    QPalette text_colours = label->palette();
    text_colours.setColor(QPalette::WindowText, SPREAD_LABELS);
    label->setPalette(text_colours);
    layout->addWidget(swatch);
    layout->addWidget(label);
    return item;
}

void style_axis(QAbstractAxis* axis) {
    axis->setLabelsColor(SPREAD_LABELS);
    axis->setLinePenColor(SPREAD_GRID);
    axis->setGridLineColor(SPREAD_GRID);
}

// A fresh chart for each set of bars: Qt Charts leaves traces of removed
// axes on screen, and a new chart costs no more than refilling one.
QChart* new_chart() {
    auto* chart = new QChart;
    chart->setBackgroundBrush(SPREAD_BACKGROUND);
    chart->setBackgroundRoundness(0);
    chart->setMargins({4, 4, 4, 0});
    chart->legend()->setLabelColor(SPREAD_LABELS);
    // Beside the plot: the pane is wide and low.
    chart->legend()->setAlignment(Qt::AlignRight);
    // Redrawn at once on every search: no animation to wait for.
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace

SpreadChart::SpreadChart(QWidget* parent)
    : QWidget(parent) {
    chart = new_chart();
    chart_view = new QChartView(chart, this);
    chart_view->setObjectName(u"spread_chart_view"_s);
    chart_view->setRenderHint(QPainter::Antialiasing, false);
    // With no frame the viewport starts at the view's own corner, so the points that KindBand gets
    // from mapFromScene can be used as its own x coordinates.
    chart_view->setFrameShape(QFrame::NoFrame);
    chart_view->setBackgroundBrush(SPREAD_BACKGROUND);
    chart_view->setAccessibleName(u"Grafik sebaran hasil"_s);
    chart_view->setMinimumHeight(120);

    kind_band = new KindBand(chart, chart_view, this);
    kind_band->setObjectName(u"spread_kind_band"_s);
    kind_band->setAccessibleName(u"Pita Makkiyah dan Madaniyah"_s);

    kind_legend = new QWidget(this);
    kind_legend->setObjectName(u"spread_kind_legend"_s);
    kind_legend->setAutoFillBackground(true);
    QPalette colours = kind_legend->palette();
    colours.setColor(QPalette::Window, SPREAD_BACKGROUND);
    kind_legend->setPalette(colours);
    auto* legend_layout = new QHBoxLayout(kind_legend);
    legend_layout->setContentsMargins(8, 2, 8, 4);
    legend_layout->setSpacing(16);
    legend_layout->addStretch(1);
    legend_layout->addWidget(kind_swatch(SPREAD_MAKKIYAH, u"Makkiyah"_s, kind_legend));
    legend_layout->addWidget(kind_swatch(SPREAD_MADANIYAH, u"Madaniyah"_s, kind_legend));
    legend_layout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // Zero margins give the view and the band the same left edge and width, which the band's
    // painting relies on.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the chart stretches; spare height goes to it, and the band and the legend keep to their
    // hints.
    layout->addWidget(chart_view, 1);
    layout->addWidget(kind_band);
    layout->addWidget(kind_legend);
}

// Static, so that the table model can use the same text for its tooltips. The kind in brackets is
// left out for a bar that has none, as with juz bars.
QString SpreadChart::bar_text(const SpreadBar& bar) {
    QString title = bar.name;
    if (bar.kind) {
        title += u" (" % QString::fromLatin1(sura_kind_name(*bar.kind)) % u')';
    }
    return title % u'\n' % QString::number(bar.counts.verses) % u" ayat | " %
           QString::number(bar.counts.arabic) % u" kemunculan Arab | " %
           QString::number(bar.counts.indonesia) % u" kemunculan Indonesia";
}

void SpreadChart::show_bars(std::vector<SpreadBar> bars, SpreadMeasure measure) {
    bars_ = std::move(bars);
    // setChart gives the old chart back to the caller, so it has to be deleted here. That waits
    // until both the view and the band point to the new chart, since the band keeps a plain
    // pointer and reads the plot area through it when painting.
    QChart* old_chart = chart;
    chart = new_chart();
    chart_view->setChart(chart);
    kind_band->set_chart(chart);
    delete old_chart;
    // The series come first: _fill_axes attaches its axes to the series that the chart already
    // holds.
    _fill_series(measure);
    _fill_axes(measure);

    std::vector<std::optional<SuraKind>> kinds;
    bool any_kind = false;
    for (const SpreadBar& bar : bars_) {
        kinds.push_back(bar.kind);
        any_kind = any_kind || bar.kind.has_value();
    }
    // The band needs one entry per bar, including bars without a kind, to keep its cells under the
    // right bars. When no bar has a kind it gets an empty list, and both band and legend are
    // hidden.
    kind_band->set_kinds(any_kind ? std::move(kinds) : std::vector<std::optional<SuraKind>>{});
    kind_band->setVisible(any_kind);
    kind_legend->setVisible(any_kind);
    // Laid out now rather than on a later event, so that the chart is
    // whole at once, for an image taken right away as much as on screen.
    chart->resize(chart_view->viewport()->size());
    chart->layout()->activate();
}

// Builds one bar set per counted side, or a single set for verses, with one value per entry of
// bars_. The sets pass to the series and the series to the chart, so deleting the chart in
// show_bars frees them all.
void SpreadChart::_fill_series(SpreadMeasure measure) {
    QList<QBarSet*> sets;
    if (measure == SpreadMeasure::occurrences) {
        QBarSet* arabic = bar_set(u"Kemunculan Arab"_s, SPREAD_ARABIC);
        QBarSet* indonesia = bar_set(u"Kemunculan Indonesia"_s, SPREAD_INDONESIA);
        QList<qreal> arabic_values;
        QList<qreal> indonesia_values;
        arabic_values.reserve(static_cast<qsizetype>(bars_.size()));
        indonesia_values.reserve(static_cast<qsizetype>(bars_.size()));
        for (const SpreadBar& bar : bars_) {
            arabic_values.append(static_cast<qreal>(bar.counts.arabic));
            indonesia_values.append(static_cast<qreal>(bar.counts.indonesia));
        }
        arabic->append(arabic_values);
        indonesia->append(indonesia_values);
        // The first set lies at the bottom of the stack, so Arabic is below and Indonesian on top.
        sets = {arabic, indonesia};
    } else {
        QBarSet* verses = bar_set(u"Ayat"_s, SPREAD_VERSES);
        QList<qreal> values;
        values.reserve(static_cast<qsizetype>(bars_.size()));
        for (const SpreadBar& bar : bars_) {
            values.append(static_cast<qreal>(bar.counts.verses));
        }
        verses->append(values);
        sets = {verses};
    }
    QAbstractBarSeries* series = measure == SpreadMeasure::occurrences
                                     ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                     : static_cast<QAbstractBarSeries*>(new QBarSeries);
    series->setBarWidth(0.8);
    series->append(sets);
    for (QBarSet* set : sets) {
        // Both signals carry the position of the bar within its set, the same for either part of a
        // stacked bar. A click is passed on as bar_clicked without a range check here; the hover
        // handler checks its own position.
        connect(set, &QBarSet::hovered, this, &SpreadChart::_show_tooltip);
        connect(set, &QBarSet::clicked, this, &SpreadChart::bar_clicked);
    }
    chart->addSeries(series);
}

void SpreadChart::_fill_axes(SpreadMeasure measure) {
    // A category axis over the bar positions, so that 114 bars need not
    // carry 114 labels.
    auto* x_axis = new QCategoryAxis;
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const std::size_t count = bars_.size();
    // Bar i is centred on the value i and its slot reaches half a unit to each side, so 114 bars
    // span -0.5 to 113.5. These equal slots match the cells of the band. With no bars the range is
    // -0.5 to 0.5 instead of having no width.
    x_axis->setRange(-0.5, static_cast<qreal>(std::max<std::size_t>(count, 1)) - 0.5);
    // Every label where they fit; else every fifth or tenth, the first and
    // the last, unless one of those lies too close to the last to fit.
    const std::size_t step = count <= ALL_LABELS_UP_TO ? 1 : count <= 60 ? 5 : 10;
    for (std::size_t i = 0; i < count; ++i) {
        // With 114 bars the step is 10 and a label must stay at least 5 bars from the last: bars
        // 1, 10, 20 and so on to 100 are labelled, 110 is dropped for being 4 away, and 114 is
        // kept. With 30 bars the step is 5, giving 1, 5, 10, 15, 20, 25 and 30.
        const bool labelled = step == 1 || i == 0 || i + 1 == count ||
                              ((i + 1) % step == 0 && count - (i + 1) >= (step + 1) / 2);
        if (labelled) {
            // The axis takes its categories in rising order of value, which counting i upwards
            // ensures.
            x_axis->append(bars_[i].label, static_cast<qreal>(i));
        }
    }
    x_axis->setGridLineVisible(false);
    style_axis(x_axis);

    std::size_t highest = 0;
    for (const SpreadBar& bar : bars_) {
        // The axis must hold the full height of a stacked bar, so both sides are added up before
        // comparing.
        highest = std::max(highest, measure == SpreadMeasure::occurrences
                                        ? bar.counts.arabic + bar.counts.indonesia
                                        : bar.counts.verses);
    }
    auto* y_axis = new QValueAxis;
    y_axis->setLabelFormat(u"%d"_s);
    if (highest < 5) {
        // One tick per whole number: nice numbers would give fractions.
        y_axis->setRange(0, static_cast<qreal>(std::max<std::size_t>(highest, 1)));
        // The tick count includes both ends: a highest value of 3 gives four ticks, 0 to 3. With
        // no hits at all the axis still runs from 0 to 1, with two ticks.
        y_axis->setTickCount(static_cast<int>(std::max<std::size_t>(highest, 1)) + 1);
    } else {
        // The range is set before applyNiceNumbers, which works from the current range and adjusts
        // its ends and ticks to round steps.
        y_axis->setRange(0, static_cast<qreal>(highest));
        y_axis->applyNiceNumbers();
    }
    style_axis(y_axis);

    // The axes must belong to the chart before a series can be attached to them. Without
    // attaching, the series would not be scaled by these ranges.
    chart->addAxis(x_axis, Qt::AlignBottom);
    chart->addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
}

void SpreadChart::_show_tooltip(bool hovered, int position) {
    // Leaving a bar hides the tooltip, and so does a position with no entry in bars_, which keeps
    // the index below within range.
    if (!hovered || position < 0 || static_cast<std::size_t>(position) >= bars_.size()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), bar_text(bars_[static_cast<std::size_t>(position)]),
                       chart_view);
}

} // namespace tavrilo
