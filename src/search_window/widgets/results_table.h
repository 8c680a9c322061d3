#pragma once

#include "search/search_hit.h"
#include "search/search_query.h"
#include "verse_data/aya_record.h"

#include <QStringView>
#include <QTreeView>
#include <Qt>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

class QEvent;

namespace tavrilo {

class ResultsModel;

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

// The table of search results, a view of its own ResultsModel. Its natural
// height is that of five rows, so that the split pane starts from a table
// that shows a useful part of the results; Qt's default is a fixed size
// unrelated to the rows. However small the window, it keeps room for two
// rows: the tall lines of the Arabic text below must not squeeze the
// results out of sight.
class ResultsTable final : public QTreeView {
    Q_OBJECT

public:
    explicit ResultsTable(QWidget* parent);

    [[nodiscard]] ResultsModel& results() const { return *results_model; }

    // Shows `hits` in place of the rows so far, selects the first row and
    // makes it the row keyboard navigation starts from, without taking the
    // keyboard focus from where it is.
    void show_hits(HitList hits, SearchQuery query);
    // No rows.
    void clear_hits();
    // Selects the row and makes it current, as a click does; nothing for -1.
    void select_row(int row);

    // The position of the selected row's hit in the hit list; nothing when
    // no row is selected.
    [[nodiscard]] std::optional<std::size_t> selected_position() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The greatest height up to `height` at which no row is cut off at the
    // bottom; never less than the minimum height.
    [[nodiscard]] int whole_rows_height(int height) const;

private:
    [[nodiscard]] int row_height() const;
    // The height that shows the headings, `rows` rows and the scroll bar.
    [[nodiscard]] int height_for_rows(int rows) const;

    ResultsModel* results_model;
};

// The results table with its columns, headings and scroll bars.
[[nodiscard]] ResultsTable* make_results_table(QWidget* parent);

// Runs `handler` on a double click of the first mouse button anywhere on the
// table: its rows, its headings and the empty area below the last row.
void watch_double_clicks(QTreeView* table, std::function<void(QEvent*)> handler);

} // namespace tavrilo
