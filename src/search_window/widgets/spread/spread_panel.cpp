/*
 * Joins the controls, the chart and the table of the spread. show_hits stores the hits with their
 * numbering and names, and _redraw builds the bars from that stored state and the two combo boxes,
 * so changing a combo box needs no new search. The table model and the chart receive the same bars
 * in the same order. That lets a bar click, a double click on a row and Return all end in
 * _choose_row, which turns a position into the key that is emitted.
 */
#include "search_window/widgets/spread/spread_panel.h"

#include "search_window/widgets/spread/spread_chart.h"
#include "search_window/widgets/spread/spread_table_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace tavrilo {

namespace {

const QString NO_JUZ_REASON =
    u"Juz hanya tersedia untuk berkas dengan penomoran standar: surah 1 sampai 114, "
    u"masing-masing sekali dan berurutan dengan jumlah ayat yang lazim."_s;

// A table whose Return (or Enter) on the current row chooses it, as a click
// on its bar does.
class SpreadTable final : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void(int)> on_choose;

protected:
    // Return and Enter are taken only when there is a current row and a callback; otherwise they
    // go to the base class like any other key.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            currentIndex().isValid() && on_choose) {
            on_choose(currentIndex().row());
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

QLabel* buddy_label(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The buddy lets the mnemonic in the label's text, such as Alt+T for "&Tampilkan:", move the
    // focus to the combo box.
    label->setBuddy(buddy);
    // Light on the window's dark panels, as the window's own labels are.
    label->setStyleSheet(u"color: #ffffff;"_s);
    return label;
}

} // namespace

SpreadPanel::SpreadPanel(QWidget* parent)
    : QWidget(parent) {
    axis_combo = new QComboBox(this);
    axis_combo->setObjectName(u"spread_axis_combo"_s);
    // The items must stay in the order of the enum: show_hits uses the value of an axis as the
    // item's position, while axis() reads it from the item's data.
    axis_combo->addItem(u"Per surah"_s, QVariant::fromValue(static_cast<int>(SpreadAxis::sura)));
    axis_combo->addItem(u"Per juz"_s, QVariant::fromValue(static_cast<int>(SpreadAxis::juz)));

    measure_combo = new QComboBox(this);
    measure_combo->setObjectName(u"spread_measure_combo"_s);
    measure_combo->addItem(u"Kemunculan"_s,
                           QVariant::fromValue(static_cast<int>(SpreadMeasure::occurrences)));
    measure_combo->addItem(u"Ayat"_s, QVariant::fromValue(static_cast<int>(SpreadMeasure::verses)));

    save_button = new QPushButton(u"Simpan &Grafik..."_s, this);
    save_button->setObjectName(u"spread_save_button"_s);

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(buddy_label(u"&Tampilkan:"_s, axis_combo, this));
    controls->addWidget(axis_combo);
    controls->addSpacing(12);
    controls->addWidget(buddy_label(u"&Hitung:"_s, measure_combo, this));
    controls->addWidget(measure_combo);
    controls->addStretch(1);
    controls->addWidget(save_button);

    chart = new SpreadChart(this);
    chart->setObjectName(u"spread_chart"_s);

    model = new SpreadTableModel(this);
    // Held by its own type until the callback is set, because the member `table` is a plain
    // QTableView without on_choose.
    auto* spread_table = new SpreadTable(this);
    spread_table->on_choose = [this](int row) {
        _choose_row(row);
    };
    table = spread_table;
    table->setObjectName(u"spread_table"_s);
    table->setAccessibleName(u"Tabel sebaran hasil"_s);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Side by side: the results pane is wide and low, and the chart needs
    // its height.
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(u"spread_split"_s);
    // Neither the chart nor the table can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    split->addWidget(chart);
    split->addWidget(table);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    table->setMinimumWidth(320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(controls);
    layout->addWidget(split, 1);

    // Connected only after the items are in. Adding the first item already changes the current
    // index, which would otherwise redraw before the chart and the model exist.
    connect(axis_combo, &QComboBox::currentIndexChanged, this, &SpreadPanel::_redraw);
    connect(measure_combo, &QComboBox::currentIndexChanged, this, &SpreadPanel::_redraw);
    connect(save_button, &QPushButton::clicked, this, &SpreadPanel::save_requested);
    connect(chart, &SpreadChart::bar_clicked, this, &SpreadPanel::_choose_row);
    // A single click only selects the row; it takes a double click to choose it.
    connect(table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { _choose_row(index.row()); });
}

void SpreadPanel::show_hits(const HitList& new_hits, bool standard,
                            const std::vector<std::string>& names) {
    // Everything _redraw reads is stored before the combo box is touched, since setCurrentIndex
    // below runs _redraw before it returns.
    hits = new_hits;
    standard_numbering = standard;
    sura_names = names;
    // The juz hold only for the standard numbering.
    auto* items = qobject_cast<QStandardItemModel*>(axis_combo->model());
    QStandardItem* juz_item = items->item(static_cast<int>(SpreadAxis::juz));
    juz_item->setEnabled(standard);
    juz_item->setToolTip(standard ? QString() : NO_JUZ_REASON);
    axis_combo->setToolTip(standard ? QString() : NO_JUZ_REASON);
    // Disabling the item does not deselect it, so a juz view left from an earlier file is switched
    // to suras here. Returning afterwards avoids drawing the same bars twice.
    if (!standard && axis() == SpreadAxis::juz) {
        // Redraws through the change signal.
        axis_combo->setCurrentIndex(static_cast<int>(SpreadAxis::sura));
        return;
    }
    _redraw();
}

SpreadAxis SpreadPanel::axis() const {
    return static_cast<SpreadAxis>(axis_combo->currentData().toInt());
}

SpreadMeasure SpreadPanel::measure() const {
    return static_cast<SpreadMeasure>(measure_combo->currentData().toInt());
}

QWidget* SpreadPanel::chart_widget() const {
    return chart;
}

void SpreadPanel::_redraw() {
    std::vector<SpreadBar> bars = spread_bars(hits, axis(), standard_numbering, sura_names);
    // The model gets a copy and the chart the original, which is moved away further down, so this
    // order matters.
    model->set_bars(bars, axis());
    // Only sura bars of a standard file have a kind; in the other views the column would be empty.
    table->setColumnHidden(SpreadTableModel::KIND,
                           !(axis() == SpreadAxis::sura && standard_numbering));
    chart->show_bars(std::move(bars), measure());
}

// Rows and bars share their positions, so one lookup serves both. The key is emitted rather than
// the row, since they differ: row 0 is sura 1 in a standard file, but in another file it may be
// sura 5 if that was hit first.
void SpreadPanel::_choose_row(int row) {
    const std::vector<SpreadBar>& bars = chart->bars();
    if (row < 0 || static_cast<std::size_t>(row) >= bars.size()) {
        return;
    }
    emit bar_chosen(axis(), bars[static_cast<std::size_t>(row)].key);
}

} // namespace tavrilo
