#pragma once

#include "verse_data/aya_record.h"

#include <filesystem>
#include <stdexcept>

namespace tavrilo {

// A data file that could not be read; what() is the description shown to the user.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole data file. Never gives an empty list; throws DataError instead.
[[nodiscard]] RecordList load_quran_xml(const std::filesystem::path& path);

} // namespace tavrilo
