#pragma once

#include "verse_data/aya_record.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrilo {

// Which sides of a verse a search reads.
struct SearchSides {
    bool arabic = true;
    bool indonesian = true;
};

// The sides named by the field choice texts "Semua", "Arab" and "Indonesia";
// any other text names neither side.
[[nodiscard]] SearchSides sides_for_field(std::string_view field);

struct SearchSettings {
    std::string_view raw_query; // already trimmed
    SearchSides sides;
    bool whole_word = true;
    bool ignore_marks = true;
    std::optional<std::int64_t> sura_filter;
};

// Counts the query in every admitted verse and gives the verses with at
// least one occurrence, in file order. Every verse is normalised afresh.
[[nodiscard]] HitList find_hits(const SharedRecords& records, const SearchSettings& settings);

} // namespace tavrilo
