#pragma once

#include "base/data_error.h"
#include "verse_data/aya_record.h"

#include <filesystem>

namespace tavrilo {

// Reads a whole data file. Never gives an empty list; throws DataError instead.
[[nodiscard]] RecordList load_quran_xml(const std::filesystem::path& path);

} // namespace tavrilo
