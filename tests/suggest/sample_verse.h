#pragma once

#include "verse_data/aya_record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tavrilo::testing {

// A verse of a small record list, its sura named as the first two are.
inline AyaRecord sample_verse(std::int64_t sura, std::int64_t aya, std::string arabic,
                              std::string translation) {
    AyaRecord record;
    record.sura_index = sura;
    record.sura_name = sura == 1 ? "Al-Fatihah" : "Al-Baqarah";
    record.aya_index = aya;
    record.arabic = std::move(arabic);
    record.translation = std::move(translation);
    return record;
}

} // namespace tavrilo::testing
