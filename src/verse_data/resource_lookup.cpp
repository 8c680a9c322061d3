/*
 * Builds an ordered list of paths where a resource file may lie and picks the first that is a
 * regular file. The three-argument overload does the path work; the one-argument form feeds it the
 * running process's own paths. Filesystem queries report through error codes, so a failed one
 * drops its candidate instead of throwing.
 */
#include "verse_data/resource_lookup.h"

#include "base/app_info.h"

#include <system_error>

namespace tavrilo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SYSTEM_RESOURCE_DIR = "/usr/share/tavrilo-id";
constexpr std::string_view PACKAGED_RESOURCE_DIR = "share/tavrilo-id";

} // namespace

std::vector<fs::path> resource_candidates(std::string_view filename,
                                          const std::optional<fs::path>& executable,
                                          const std::optional<fs::path>& working_directory) {
    std::vector<fs::path> candidates;
    std::error_code error;
    if (executable) {
        const fs::path program = fs::canonical(*executable, error);
        if (!error) {
            const fs::path program_dir = program.parent_path();
            const fs::path packaged = program_dir.parent_path() / PACKAGED_RESOURCE_DIR;
            if (fs::is_directory(packaged, error)) {
                candidates.push_back(packaged / filename);
            }
            candidates.push_back(program_dir / filename);
        }
    }
    if (working_directory) {
        candidates.push_back(*working_directory / filename);
    }
    candidates.push_back(fs::path(SYSTEM_RESOURCE_DIR) / filename);
    return candidates;
}

std::vector<fs::path> resource_candidates(std::string_view filename) {
    std::error_code error;
    std::optional<fs::path> working_directory = fs::current_path(error);
    // On failure current_path returns an empty path, which would still count as present and add a
    // bare relative filename.
    if (error) {
        working_directory.reset();
    }
    // On Linux this link leads to the running binary; resolving it gives the real program folder
    // even when the program was started through a symbolic link.
    return resource_candidates(filename, fs::path("/proc/self/exe"), working_directory);
}

std::optional<fs::path> first_regular_file(const std::vector<fs::path>& candidates) {
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && !error) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> find_default_xml() {
    return first_regular_file(resource_candidates(XML_FILENAME));
}

} // namespace tavrilo
