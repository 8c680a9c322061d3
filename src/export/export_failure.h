#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavrilo {

// "Gagal menulis /a/hasil.csv: file terlalu besar": the step that failed,
// the path as the user gave it and the system's description of `error`.
[[nodiscard]] std::string failure_text(std::string_view step, const std::filesystem::path& path,
                                       int error);

// Throws ExportError with failure_text().
[[noreturn]] void fail(std::string_view step, const std::filesystem::path& path, int error);

} // namespace tavrilo
