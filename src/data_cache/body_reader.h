#pragma once

#include "data_cache/cache_key.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The bytes of a cache: a file read where asked, or a block in memory.
class CacheBytes {
public:
    CacheBytes() = default;
    CacheBytes(const CacheBytes&) = delete;
    CacheBytes& operator=(const CacheBytes&) = delete;
    virtual ~CacheBytes() = default;

    // How many bytes there are, as they were when they were opened.
    [[nodiscard]] virtual std::uint64_t size() const = 0;
    // Up to `size` bytes from `offset` into `out`; 0 at the end or on an error.
    [[nodiscard]] virtual std::size_t read_at(std::uint64_t offset, char* out,
                                              std::size_t size) const = 0;
};

// Reads one run of `length` bytes from `offset` that ByteWriter wrote,
// through a small buffer, hashing every byte on the way: a large run is
// never held whole, only what is made from it. Every length is checked
// against what is left of the run before anything is read or allocated, so
// a short, damaged or crafted run ends in DamagedBlock, never in a read
// past its end; bytes that end early too.
class BodyReader final {
public:
    BodyReader(const CacheBytes& bytes, std::uint64_t offset, std::uint64_t length);

    [[nodiscard]] std::uint32_t u32();
    [[nodiscard]] std::uint64_t u64();
    [[nodiscard]] std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
    // A text, as its length and then its bytes.
    [[nodiscard]] std::string text();
    // An array of 32-bit numbers, as its length and then the numbers.
    [[nodiscard]] std::vector<std::uint32_t> u32_array();
    // The next `size` bytes as they stand.
    [[nodiscard]] std::string raw(std::uint64_t size);

    // Bytes of the run not yet taken.
    [[nodiscard]] std::uint64_t left() const { return left_; }

    // What is read ahead and not yet taken, to decode in place, and taking
    // `size` of it once decoded: many small values then cost one check each.
    [[nodiscard]] std::string_view buffered() const {
        return {buffer_.get() + start_, end_ - start_};
    }
    void skip_buffered(std::size_t size) {
        start_ += size;
        left_ -= size;
    }
    // Ends the read: throws DamagedBlock unless every byte of the run was
    // taken and their hash is `expected`.
    void expect_end(std::uint64_t expected) const;

private:
    void take(char* out, std::size_t size);
    [[nodiscard]] std::size_t read_more(char* out, std::size_t size);

    const CacheBytes& bytes_;
    std::uint64_t next_;   // where the next read from the bytes starts
    std::uint64_t left_;   // not yet taken
    std::uint64_t unread_; // not yet read from the bytes
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0; // what is buffered and not yet taken: [start_, end_)
    std::size_t end_ = 0;
    ContentHasher hasher_;
};

} // namespace tavrilo
