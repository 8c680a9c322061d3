#pragma once

#include "data_cache/cache_format.h"
#include "data_cache/cache_key.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrilo {

// How much the caches in the user's cache folder may take together.
inline constexpr std::uint64_t CACHE_FOLDER_CAP = std::uint64_t{128} << 20;

// The folder of the user's caches: $XDG_CACHE_HOME/tavrilo-id, or
// ~/.cache/tavrilo-id where XDG_CACHE_HOME is unset, empty or not an
// absolute path; nothing without a home either.
[[nodiscard]] std::optional<std::filesystem::path> user_cache_folder();

// The contents of the cache file at `path` when it was made under
// `expected` and is whole and sound, with the optional sections of the tags
// in `wanted` (cache_format.h). The header is read first, so that a cache of
// another data file costs one short read. Nothing when the file is missing
// or no regular file, names another key, is damaged, or is cut short while
// it is read. The file is read, never mapped: one truncated or replaced
// meanwhile cannot fault the reader.
[[nodiscard]] std::optional<CacheContents>
read_cache_file(const std::filesystem::path& path, const CacheKey& expected,
                std::span<const std::uint32_t> wanted = {});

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
