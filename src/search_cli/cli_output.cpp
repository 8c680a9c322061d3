#include "search_cli/cli_output.h"

#include "verse_data/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unicode/utf8.h>
#include <vector>

namespace tavrilo::cli {

namespace {

constexpr std::size_t PREVIEW_LIMIT = 160;
constexpr std::string_view ELLIPSIS = "...";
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

// Byte offset just past the first `count` code points (a malformed sequence
// counts as one), or npos when the text has no more than `count`.
std::size_t offset_after(std::string_view text, std::size_t count) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (offset >= length) {
            return std::string_view::npos;
        }
        U8_FWD_1(bytes, offset, length);
    }
    return offset >= length ? std::string_view::npos : static_cast<std::size_t>(offset);
}

// The width a cell takes on a terminal, taken as its number of code points.
std::size_t cell_width(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::size_t count = 0;
    for (std::int32_t offset = 0; offset < length; ++count) {
        U8_FWD_1(bytes, offset, length);
    }
    return count;
}

Row row_for(std::size_t position, const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    return {
        std::to_string(position + 1),
        std::to_string(record.sura_index) + ". " + record.sura_name,
        std::to_string(record.aya_index),
        std::to_string(hit.arabic_count),
        std::to_string(hit.indonesia_count),
        translation_preview(record.translation),
    };
}

void append_row(std::string& out, const Row& row, const std::array<std::size_t, 6>& widths) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        const bool last = column + 1 == row.size();
        std::size_t padding = widths[column] - cell_width(row[column]);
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

std::string translation_preview(std::string_view translation) {
    std::string preview(translation);
    std::replace(preview.begin(), preview.end(), '\n', ' ');
    if (offset_after(preview, PREVIEW_LIMIT) != std::string_view::npos) {
        preview.resize(offset_after(preview, PREVIEW_LIMIT - ELLIPSIS.size()));
        preview += ELLIPSIS;
    }
    return preview;
}

std::string format_hit_table(const HitList& hits) {
    if (hits.empty()) {
        return "Tidak ada hasil.\n";
    }
    Row heading;
    std::array<std::size_t, COLUMNS.size()> widths{};
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        heading[column] = COLUMNS[column].heading;
        widths[column] = COLUMNS[column].heading.size();
    }
    std::vector<Row> rows;
    rows.reserve(hits.size());
    for (std::size_t position = 0; position < hits.size(); ++position) {
        rows.push_back(row_for(position, hits[position]));
        for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
            widths[column] = std::max(widths[column], cell_width(rows.back()[column]));
        }
    }
    // The last column is not padded, so its rule stops with its heading.
    Row rule;
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        bool last = column + 1 == COLUMNS.size();
        rule[column] = std::string(last ? COLUMNS[column].heading.size() : widths[column], '-');
    }

    std::string out;
    append_row(out, heading, widths);
    append_row(out, rule, widths);
    for (const Row& row : rows) {
        append_row(out, row, widths);
    }
    return out;
}

std::string format_statistics(std::string_view raw_query, const HitList& hits) {
    std::size_t arabic = 0;
    std::size_t indonesian = 0;
    for (const SearchHit& hit : hits) {
        arabic += hit.arabic_count;
        indonesian += hit.indonesia_count;
    }
    auto grouped = [](std::size_t count) {
        return format_grouped(static_cast<std::int64_t>(count));
    };
    std::string line = "Hasil \"";
    line += raw_query;
    line += "\": " + grouped(hits.size()) + " ayat cocok | " + grouped(arabic) +
            " kemunculan Arab | " + grouped(indonesian) + " kemunculan Indonesia | total " +
            grouped(arabic + indonesian) + " kemunculan";
    return line;
}

} // namespace tavrilo::cli
