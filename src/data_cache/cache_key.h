#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tavrilo {

// The layout of a cache file; raised whenever what it holds or how changes.
inline constexpr std::uint32_t CACHE_FORMAT_VERSION = 2;

// What a cache file must have been made from to stand for a data file: the
// file's bytes (their hash and their number) and the program that read them
// (its cache layout, its rules for the normal forms, the word families and
// the suggestions, and the ICU whose character data those rules use). A new
// program, new rules or another ICU never read an old cache.
struct CacheKey {
    std::uint64_t content_hash = 0;
    std::uint64_t content_size = 0;
    std::uint32_t format_version = 0;
    std::uint64_t rules_hash = 0;
    std::uint32_t icu_version = 0;

    bool operator==(const CacheKey&) const = default;
};

// The key of data bytes with `content_hash` and `content_size` for this
// program, with the ICU library it runs with.
[[nodiscard]] CacheKey key_for_contents(std::uint64_t content_hash, std::uint64_t content_size);

// The hash of the program's rules, worked out over their sources when the
// program was built.
[[nodiscard]] std::uint64_t rules_hash();

// XXH3 (64 bits) of data given in pieces.
class ContentHasher final {
public:
    ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;
    ~ContentHasher();

    void add(std::string_view piece);
    [[nodiscard]] std::uint64_t hash() const;
    [[nodiscard]] std::uint64_t size() const { return size_; }
    [[nodiscard]] CacheKey key() const { return key_for_contents(hash(), size_); }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::uint64_t size_ = 0;
};

// XXH3 (64 bits) of one block.
[[nodiscard]] std::uint64_t block_hash(std::string_view block);

// The key of the file at `path` as it is now, read whole; nothing when it
// cannot be read (the load then tells why). A stop asked for meanwhile ends
// the read with LoadCancelled.
[[nodiscard]] std::optional<CacheKey> key_of_file(const std::filesystem::path& path,
                                                  const std::stop_token& stop = {});

// The name of the cache file for `key` in a cache folder: "<16 hex digits>.cache".
[[nodiscard]] std::string cache_file_name(const CacheKey& key);

} // namespace tavrilo
