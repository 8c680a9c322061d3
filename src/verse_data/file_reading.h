#pragma once

#include "base/file_descriptor.h"

#include <cstddef>
#include <filesystem>

namespace tavrilo {

// A file opened for reading in pieces, so that a parser can take it into
// its own buffer without a copy of the whole file. Both the opening and
// read_some throw DataError with the file system's description of the error
// and the path (a directory opens, and cannot be read).
class FileReader final {
public:
    explicit FileReader(const std::filesystem::path& path);

    // Reads up to `size` bytes into `buffer`; 0 at the end of the file.
    [[nodiscard]] std::size_t read_some(char* buffer, std::size_t size);

private:
    std::filesystem::path path_;
    FileDescriptor file_;
};

} // namespace tavrilo
