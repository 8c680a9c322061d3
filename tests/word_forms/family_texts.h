#pragma once

#include "verse_data/aya_record.h"

#include <string>
#include <utility>
#include <vector>

namespace tavrilo {

// Records that hold the given Arabic texts and translations, one verse each.
inline RecordList records_of(const std::vector<std::pair<std::string, std::string>>& verses) {
    RecordList records;
    std::int64_t aya = 0;
    for (const auto& [arabic, translation] : verses) {
        records.push_back({1, "Al-Fatihah", ++aya, arabic, translation, ""});
    }
    return records;
}

} // namespace tavrilo
