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

// The same places for a given program path and working directory, as
// resource_candidates finds them for the running program. `executable` has
// its symbolic links resolved here; when it cannot be resolved, or either
// argument is missing, the places that depend on it are left out.
// An installed layout is one where <program folder>/../share/tavrilo-id is a
// folder: /opt/t/bin/tavrilo-id gives /opt/t/share/tavrilo-id/<filename> first.
[[nodiscard]] std::vector<std::filesystem::path>
resource_candidates(std::string_view filename,
                    const std::optional<std::filesystem::path>& executable,
                    const std::optional<std::filesystem::path>& working_directory);

// The first of `candidates` that names a regular file after following
// symbolic links; one that cannot be examined counts as absent.
[[nodiscard]] std::optional<std::filesystem::path>
first_regular_file(const std::vector<std::filesystem::path>& candidates);

} // namespace tavrilo
