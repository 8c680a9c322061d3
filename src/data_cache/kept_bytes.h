#pragma once

#include "data_cache/body_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tavrilo {

// Bytes that are written once and then only read, kept where the index
// views them. Memory is handed out zeroed a page at a time on its first
// touch, which for a few megabytes costs more than reading them, and most
// when the touch is a read into it: a large block lies in huge pages where
// the system grants them (one touch for 2 MiB), and its pages are all
// handed out at once before the read where the system can.
class KeptBytes final {
public:
    explicit KeptBytes(std::size_t size);
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;
    ~KeptBytes();

    [[nodiscard]] char* data() { return data_; }
    [[nodiscard]] std::string_view view() const { return {data_, size_}; }

private:
    std::string owned_;
    void* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Asks the system to hand out the pages of `size` bytes at `data` now, all
// at once, rather than one at a time on their first touch; where it cannot,
// they are handed out as ever.
void populate_now(void* data, std::size_t size);

// `size` bytes of `bytes` from `offset` into `out`; false where fewer could
// be read.
[[nodiscard]] bool read_fully(const CacheBytes& bytes, std::uint64_t offset, char* out,
                              std::size_t size);

// `length` bytes of `bytes` from `offset`, read into bytes of their own;
// null where fewer could be read or they do not have the block hash `hash`.
[[nodiscard]] std::shared_ptr<const KeptBytes>
read_kept(const CacheBytes& bytes, std::uint64_t offset, std::size_t length, std::uint64_t hash);

} // namespace tavrilo
