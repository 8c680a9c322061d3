#pragma once

#include "data_cache/cache_key.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {

// Where a body of bytes comes from: a file read in order, or a block in memory.
class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Up to `size` bytes into `out`; 0 at the end or on an error.
    [[nodiscard]] virtual std::size_t read(char* out, std::size_t size) = 0;
};

// Reads a body of `length` bytes that ByteWriter wrote from `source`,
// through a small buffer, hashing every byte on the way: a large body is
// never held whole, only what is made from it. Every length is checked
// against what is left of the body before anything is read or allocated,
// so a short, damaged or crafted body ends in DamagedBlock, never in a read
// past its end; a source that ends early too.
class BodyReader final {
public:
    BodyReader(ByteSource& source, std::uint64_t length);

    [[nodiscard]] std::uint32_t u32();
    [[nodiscard]] std::uint64_t u64();
    [[nodiscard]] std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
    // A text, as its length and then its bytes.
    [[nodiscard]] std::string text();
    // An array of 32-bit numbers, as its length and then the numbers.
    [[nodiscard]] std::vector<std::uint32_t> u32_array();

    // Bytes of the body not yet taken.
    [[nodiscard]] std::uint64_t left() const { return left_; }
    // The XXH3 hash of the whole body, once all of it has been taken.
    [[nodiscard]] std::uint64_t hash() const { return hasher_.hash(); }

private:
    void take(char* out, std::size_t size);
    void refill();

    ByteSource& source_;
    std::uint64_t left_;   // not yet taken
    std::uint64_t unread_; // not yet read from the source
    std::unique_ptr<char[]> buffer_;
    std::size_t start_ = 0; // what is buffered and not yet taken: [start_, end_)
    std::size_t end_ = 0;
    ContentHasher hasher_;
};

} // namespace tavrilo
