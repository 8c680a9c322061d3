#include "search_cli/cli_output.h"

#include "base/number_text.h"
#include "base/utf8_reading.h"
#include "search/hit_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrilo::cli {

namespace {

constexpr std::string_view COLUMN_GAP = "  ";

enum class Align { left, right };

struct Column {
    std::string_view heading;
    Align align;
};

constexpr std::array<Column, 6> COLUMNS{{
    {"No.", Align::right},
    {"Surah", Align::left},
    {"Ayat", Align::right},
    {"Hit Arab", Align::right},
    {"Hit ID", Align::right},
    {"Terjemahan Indonesia (ringkas)", Align::left},
}};

using Widths = std::array<std::size_t, COLUMNS.size()>;

// The width a cell takes on a terminal, taken as its number of code points.
std::size_t cell_width(std::string_view text) {
    return code_point_count(text);
}

std::size_t number_width(std::integral auto value) {
    return DecimalDigits(value).text().size();
}

// The widths of the cells of the row of `hit`, the `position`th.
Widths row_widths(std::size_t position, const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    return {
        number_width(position + 1),
        number_width(record.sura_index) + 2 + cell_width(record.sura_name),
        number_width(record.aya_index),
        number_width(hit.arabic_count),
        number_width(hit.indonesia_count),
        tavrilo::translation_preview_width(record.translation),
    };
}

// Appends the cell of `column` of the row of `hit`, the `position`th.
void append_hit_cell(std::string& out, std::size_t column, std::size_t position,
                     const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    switch (column) {
    case 0:
        append_decimal(out, position + 1);
        break;
    case 1: // as tavrilo::sura_entry writes it
        append_decimal(out, record.sura_index);
        out += ". ";
        out += record.sura_name;
        break;
    case 2:
        append_decimal(out, record.aya_index);
        break;
    case 3:
        append_decimal(out, hit.arabic_count);
        break;
    case 4:
        append_decimal(out, hit.indonesia_count);
        break;
    default:
        tavrilo::append_translation_preview(out, record.translation);
        break;
    }
}

// A row padded to `widths`; `cells` are the widths of its own cells, and
// `append_cell(out, column)` writes each.
template <typename AppendCell>
void append_row(std::string& out, const Widths& cells, const Widths& widths,
                AppendCell append_cell) {
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        const bool last = column + 1 == COLUMNS.size();
        std::size_t padding = widths[column] - cells[column];
        if (COLUMNS[column].align == Align::right) {
            out.append(padding, ' ');
        }
        append_cell(out, column);
        if (last) {
            break;
        }
        if (COLUMNS[column].align == Align::left) {
            out.append(padding, ' ');
        }
        out += COLUMN_GAP;
    }
    out += '\n';
}

} // namespace

std::string format_hit_table(const HitList& hits) {
    if (hits.empty()) {
        return "Tidak ada hasil.\n";
    }
    Widths heading_cells{};
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        heading_cells[column] = COLUMNS[column].heading.size();
    }
    // Each row's cells are measured first, for the columns' widths, and
    // written straight into the table after: no row is held as texts.
    Widths widths = heading_cells;
    std::vector<Widths> rows;
    rows.reserve(hits.size());
    std::size_t row_bytes = 0;
    for (std::size_t position = 0; position < hits.size(); ++position) {
        const Widths& cells = rows.emplace_back(row_widths(position, hits[position]));
        for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
            widths[column] = std::max(widths[column], cells[column]);
        }
        // The bytes beyond the widths: those of a name's and the preview's
        // letters of more than one byte (the preview is no longer than the
        // translation, nor than four bytes a code point).
        const AyaRecord& record = *hits[position].record;
        row_bytes +=
            record.sura_name.size() + std::min(record.translation.size(), 4 * cells.back()) + 1;
    }
    // The last column is not padded, so its rule stops with its heading.
    Widths rule_cells = widths;
    rule_cells.back() = COLUMNS.back().heading.size();

    std::size_t padded = COLUMN_GAP.size() * (COLUMNS.size() - 1);
    for (std::size_t column = 0; column + 1 < COLUMNS.size(); ++column) {
        padded += widths[column];
    }
    std::string out;
    out.reserve((hits.size() + 2) * padded + row_bytes);
    append_row(out, heading_cells, widths,
               [](std::string& text, std::size_t column) { text += COLUMNS[column].heading; });
    append_row(out, rule_cells, widths, [&rule_cells](std::string& text, std::size_t column) {
        text.append(rule_cells[column], '-');
    });
    for (std::size_t position = 0; position < hits.size(); ++position) {
        append_row(out, rows[position], widths, [&](std::string& text, std::size_t column) {
            append_hit_cell(text, column, position, hits[position]);
        });
    }
    return out;
}

} // namespace tavrilo::cli
