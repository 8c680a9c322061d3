#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrilo::fuzz {

// The file that the external entities of the fixtures name, resolved
// against the data file's own folder, and the text it holds.
inline constexpr std::string_view EXTERNAL_SECRET_NAME = "external_secret.txt";
inline constexpr std::string_view EXTERNAL_SECRET_TEXT = "RAHASIA-LOKAL-9c41e7";

// Loads `path` and describes what went wrong beyond a clean DataError: an
// empty list, an empty description, or `foreign_text` (text that the file
// itself does not hold; empty: not checked) in a record or the description.
// Any other exception passes through.
[[nodiscard]] std::optional<std::string> broken_load_invariant(const std::filesystem::path& path,
                                                               std::string_view foreign_text);

} // namespace tavrilo::fuzz
