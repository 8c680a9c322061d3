#pragma once

#include "data_cache/cache_format.h"
#include "data_cache/cache_key.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrilo {

// How much the caches in the user's cache folder may take together: room
// for a few data files of the usual size with their suggestion indexes, and
// for one many times that size.
inline constexpr std::uint64_t CACHE_FOLDER_CAP = std::uint64_t{256} << 20;

// The folder of the user's caches: $XDG_CACHE_HOME/tavrilo-id, or
// ~/.cache/tavrilo-id where XDG_CACHE_HOME is unset, empty or not an
// absolute path; nothing without a home either.
[[nodiscard]] std::optional<std::filesystem::path> user_cache_folder();

// A cache file kept open, so that its sections can be read when they are
// needed: also after the file was replaced, since the open file stays the
// one that was checked. Its sections are read, never mapped, so one
// truncated meanwhile cannot fault the reader; it only fails the read.
struct OpenCache {
    std::shared_ptr<const CacheBytes> bytes;
    CacheIndex index;
};

// The cache file at `path` when it was made under `expected` and its table
// is whole and sound (its sections are checked when they are read). The
// header is read first, so that a cache of another data file costs one
// short read. Nothing when the file is missing, no regular file, names
// another key or has a damaged table.
[[nodiscard]] std::optional<OpenCache> open_cache_file(const std::filesystem::path& path,
                                                       const CacheKey& expected);

// Puts `bytes` at `folder`/`name` at once and whole: written to a temporary
// file in the folder, then renamed over the name. Makes the folder where it
// is missing, then trims it to `cap` (keeping the new file). False, with
// nothing left behind, where the folder cannot be made or written, the disk
// is full, or `bytes` alone are over `cap`.
bool write_cache_file(const std::filesystem::path& folder, const std::string& name,
                      std::string_view bytes, std::uint64_t cap = CACHE_FOLDER_CAP);

// Removes the cache files of `folder` with the oldest modification times
// until the others take no more than `cap` bytes; the file named `keep` is
// never removed. Only the names this program gives its cache files count.
// Temporary files that a killed writer left are removed once `stale` old.
void trim_cache_folder(const std::filesystem::path& folder, std::uint64_t cap,
                       std::string_view keep = {},
                       std::chrono::seconds stale = std::chrono::hours(1));

// Marks a cache file as used now, so that trimming takes it last; silent
// where the file cannot be changed.
void touch_cache_file(const std::filesystem::path& path);

} // namespace tavrilo
