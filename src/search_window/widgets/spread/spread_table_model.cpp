/*
 * Offers the stored bars to Qt's views as a flat, read-only table whose rows are bar positions and
 * whose columns follow the Column enum. set_bars replaces the bars and the axis together, and the
 * views then read cells, tooltips and headers back through the model.
 */
#include "search_window/widgets/spread/spread_table_model.h"

#include "search_window/widgets/spread/spread_chart.h"
#include "verse_data/standard_numbering.h"

using namespace Qt::StringLiterals;

namespace tavrilo {

void SpreadTableModel::set_bars(std::vector<SpreadBar> new_bars, SpreadAxis new_axis) {
    // Bars and axis both change within the reset, so views see the new row count and the new
    // heading of the first column together. The reset also clears a view's selection and current
    // row.
    beginResetModel();
    bars = std::move(new_bars);
    axis = new_axis;
    endResetModel();
}

int SpreadTableModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent yields zero.
    return parent.isValid() ? 0 : static_cast<int>(bars.size());
}

int SpreadTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant SpreadTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const SpreadBar& bar = bars[static_cast<std::size_t>(index.row())];
    if (role == Qt::ToolTipRole) {
        return SpreadChart::bar_text(bar);
    }
    if (role == Qt::TextAlignmentRole) {
        // Relies on the enum order: from VERSES onwards the columns hold numbers and are
        // right-aligned, while the name and the kind keep the default.
        return index.column() >= VERSES ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    // Screen readers get the same text as the screen; other roles fall back to the view's
    // defaults.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case NAME:
        return bar.name;
    case KIND:
        return bar.kind ? QString::fromLatin1(sura_kind_name(*bar.kind)) : QString();
    case VERSES:
        return QString::number(bar.counts.verses);
    case ARABIC:
        return QString::number(bar.counts.arabic);
    case INDONESIA:
        return QString::number(bar.counts.indonesia);
    default:
        return {};
    }
}

QVariant SpreadTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case NAME:
        return axis == SpreadAxis::juz ? u"Juz"_s : u"Surah"_s;
    case KIND:
        return u"Jenis"_s;
    case VERSES:
        return u"Ayat"_s;
    case ARABIC:
        return u"Kemunculan Arab"_s;
    case INDONESIA:
        return u"Kemunculan Indonesia"_s;
    default:
        return {};
    }
}

} // namespace tavrilo
