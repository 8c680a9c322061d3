#include "search_window/widgets/results_model.h"

#include "search/hit_spans.h"
#include "search/hit_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "search_window/widgets/results_table.h"

#include <utility>

namespace tavrilo {

void ResultsModel::show_hits(HitList hits, SearchQuery query) {
    beginResetModel();
    shown_hits = std::move(hits);
    shown_query = std::move(query);
    endResetModel();
}

std::vector<TextSpan> ResultsModel::preview_spans(int row) const {
    if (row < 0 || row >= rowCount() ||
        shown_hits[static_cast<std::size_t>(row)].indonesia_count == 0) {
        return {};
    }
    const AyaRecord& record = *shown_hits[static_cast<std::size_t>(row)].record;
    return tavrilo::preview_spans(record.translation, find_translation_spans(record, shown_query));
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_hits.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RESULT_COLUMNS.size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(RESULT_COLUMNS[column].alignment);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const SearchHit& hit = shown_hits[static_cast<std::size_t>(index.row())];
    const AyaRecord& record = *hit.record;
    switch (column) {
    case 0:
        return QString::number(index.row() + 1);
    case 1:
        return to_qstring(sura_entry(record.sura_index, record.sura_name));
    case 2:
        return QString::number(record.aya_index);
    case 3:
        return QString::number(hit.arabic_count);
    case 4:
        return QString::number(hit.indonesia_count);
    default:
        return to_qstring(translation_preview(record.translation));
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return RESULT_COLUMNS[static_cast<std::size_t>(section)].heading.toString();
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace tavrilo
