#include "search_cli/cli_output.h"

#include "search/hit_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unicode/utf8.h>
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

using Row = std::array<std::string, COLUMNS.size()>;
using Widths = std::array<std::size_t, COLUMNS.size()>;

// The width a cell takes on a terminal, taken as its number of code points.
std::size_t cell_width(std::string_view text) {
    // ASCII, the most of every cell, is one byte a code point.
    std::size_t count = 0;
    while (count < text.size() && static_cast<unsigned char>(text[count]) < 0x80) {
        ++count;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (auto offset = static_cast<std::int32_t>(count); offset < length; ++count) {
        U8_FWD_1(bytes, offset, length);
    }
    return count;
}

Row row_for(std::size_t position, const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    return {
        std::to_string(position + 1),
        tavrilo::sura_entry(record.sura_index, record.sura_name),
        std::to_string(record.aya_index),
        std::to_string(hit.arabic_count),
        std::to_string(hit.indonesia_count),
        tavrilo::translation_preview(record.translation),
    };
}

// A row padded to `widths`; `cells` are the widths of its own cells.
void append_row(std::string& out, const Row& row, const Widths& cells, const Widths& widths) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        const bool last = column + 1 == row.size();
        std::size_t padding = widths[column] - cells[column];
        if (COLUMNS[column].align == Align::right) {
            out.append(padding, ' ');
        }
        out += row[column];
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
    Row heading;
    Widths heading_cells{};
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        heading[column] = COLUMNS[column].heading;
        heading_cells[column] = COLUMNS[column].heading.size();
    }
    Widths widths = heading_cells;
    // Each cell's width is worked out once, for the column and for its padding.
    std::vector<std::pair<Row, Widths>> rows;
    rows.reserve(hits.size());
    for (std::size_t position = 0; position < hits.size(); ++position) {
        auto& [row, cells] = rows.emplace_back(row_for(position, hits[position]), Widths{});
        for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
            cells[column] = cell_width(row[column]);
            widths[column] = std::max(widths[column], cells[column]);
        }
    }
    // The last column is not padded, so its rule stops with its heading.
    Row rule;
    Widths rule_cells{};
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        bool last = column + 1 == COLUMNS.size();
        rule_cells[column] = last ? COLUMNS[column].heading.size() : widths[column];
        rule[column] = std::string(rule_cells[column], '-');
    }

    // Every line's bytes: the cells, the padding to their column's width
    // (none after the last) and the gaps between them.
    const auto line_size = [&widths](const Row& row, const Widths& cells) {
        std::size_t size = row.back().size() + 1;
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
            size += row[column].size() + (widths[column] - cells[column]) + COLUMN_GAP.size();
        }
        return size;
    };
    std::size_t total = line_size(heading, heading_cells) + line_size(rule, rule_cells);
    for (const auto& [row, cells] : rows) {
        total += line_size(row, cells);
    }
    std::string out;
    out.reserve(total);
    append_row(out, heading, heading_cells, widths);
    append_row(out, rule, rule_cells, widths);
    for (const auto& [row, cells] : rows) {
        append_row(out, row, cells, widths);
    }
    return out;
}

} // namespace tavrilo::cli
