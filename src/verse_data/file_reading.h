#pragma once

#include <filesystem>
#include <string>

namespace tavrilo {

// The whole content of the file at `path`. Throws DataError with the file
// system's description of the error and the path when it cannot be opened or
// read (a directory cannot be read).
[[nodiscard]] std::string read_whole_file(const std::filesystem::path& path);

} // namespace tavrilo
