#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrilo {

// The places a resource file is looked for, in order: the packaged resource
// folder (only in an installed layout), the folder of the running program,
// the working directory, and /usr/share/tavrilo-id. Existence is not tested.
[[nodiscard]] std::vector<std::filesystem::path> resource_candidates(std::string_view filename);

// The first candidate for XML_FILENAME that names a regular file (a symbolic
// link to one counts), or nothing.
[[nodiscard]] std::optional<std::filesystem::path> find_default_xml();

} // namespace tavrilo
