#pragma once

#include "base/data_error.h"
#include "verse_data/aya_record.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>

namespace tavrilo {

// A load that `stop` ended before the file was read: no failure of the file.
class LoadCancelled final : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "load cancelled"; }
};

// Shown every piece of the file as it is read, in order, so that a caller
// knows exactly which bytes the records were made from.
using FileBytesSeen = std::function<void(std::string_view piece)>;

// Reads a whole data file. Never gives an empty list; throws DataError
// instead. A stop asked for through `stop` ends the read before its next
// piece of the file, with LoadCancelled.
[[nodiscard]] RecordList load_quran_xml(const std::filesystem::path& path,
                                        const std::stop_token& stop = {},
                                        const FileBytesSeen& seen = {});

} // namespace tavrilo
