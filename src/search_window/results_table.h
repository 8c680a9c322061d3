#pragma once

#include "search/search_hit.h"
#include "verse_data/aya_record.h"

#include <QStringView>
#include <QTreeWidget>
#include <Qt>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

class QEvent;

namespace tavrilo {

struct ResultColumn {
    std::string_view id;
    QStringView heading;
    int width;
    int min_width;
    Qt::Alignment alignment;
    bool stretches;
};

inline constexpr std::array<ResultColumn, 6> RESULT_COLUMNS{{
    {"no", u"No.", 55, 45, Qt::AlignCenter, false},
    {"sura", u"Surah", 190, 140, Qt::AlignLeft | Qt::AlignVCenter, true},
    {"aya", u"Ayat", 60, 50, Qt::AlignCenter, false},
    {"arab_count", u"Hit Arab", 80, 70, Qt::AlignCenter, false},
    {"id_count", u"Hit ID", 80, 70, Qt::AlignCenter, false},
    {"translation", u"Terjemahan Indonesia (ringkas)", 650, 300, Qt::AlignLeft | Qt::AlignVCenter,
     true},
}};

// The position of the column with this id; the ids are those above.
[[nodiscard]] int column_of(std::string_view id);

// The table of search results. Its natural height is that of five rows, so
// that the split pane starts from a table that shows a useful part of the
// results; Qt's default is a fixed size unrelated to the rows. However small
// the window, it keeps room for two rows: the tall lines of the Arabic
// text below must not squeeze the results out of sight.
class ResultsTable final : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The greatest height up to `height` at which no row is cut off at the
    // bottom; never less than the minimum height.
    [[nodiscard]] int whole_rows_height(int height) const;

private:
    [[nodiscard]] int row_height() const;
    // The height that shows the headings, `rows` rows and the scroll bar.
    [[nodiscard]] int height_for_rows(int rows) const;
};

// The results table with its columns, headings and scroll bars.
[[nodiscard]] ResultsTable* make_results_table(QWidget* parent);

// One row; `position` is the hit's place in the hit list, from 0, and
// becomes the row's identifier.
[[nodiscard]] QTreeWidgetItem* make_result_row(std::size_t position, const SearchHit& hit);

// The identifier of a row: its hit's position, as decimal text.
[[nodiscard]] QString row_identifier(const QTreeWidgetItem* row);

// The position of the selected row's hit in a hit list of `hit_count` hits:
// the row's identifier read as a decimal number. Nothing when no row is
// selected or the identifier leads to no hit.
[[nodiscard]] std::optional<std::size_t> selected_position(const QTreeWidget* table,
                                                           std::size_t hit_count);

// Runs `handler` on a double click of the first mouse button anywhere on the
// table: its rows, its headings and the empty area below the last row.
void watch_double_clicks(QTreeWidget* table, std::function<void(QEvent*)> handler);

} // namespace tavrilo
