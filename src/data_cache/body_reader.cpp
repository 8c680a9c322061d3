/*
 * Decodes little-endian numbers, texts and arrays from one run of cache bytes. The public readers
 * go through take(), or copy straight from the buffer when the value already lies there;
 * read_more() is the one place that fetches bytes, and it hashes them as they arrive. Between
 * calls left_ equals unread_ plus the bytes still buffered. Values are handed out before the hash
 * is known, so a caller finishes with expect_end() before relying on them.
 */
#include "data_cache/body_reader.h"

#include "base/byte_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tavrilo {

namespace {

// Small enough to stay in the processor's cache, large enough that reading
// a file through it takes few system calls.
constexpr std::size_t BUFFER_SIZE = 64 * 1024;

// Byte i lands at bit 8 * i, so 34 12 00 00 in hex gives 0x1234 on a machine of either byte order.
// Widening to Unsigned before the shift matters: a plain int could not be shifted by 32 or more
// for the 64-bit case.
template <class Unsigned> Unsigned decode_le(const char* in) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= Unsigned{static_cast<unsigned char>(in[i])} << (8 * i);
    }
    return value;
}

} // namespace

BodyReader::BodyReader(const CacheBytes& bytes, std::uint64_t offset, std::uint64_t length)
    : bytes_(bytes)
    , next_(offset)
    , left_(length)
    , unread_(length)
    , buffer_(new char[BUFFER_SIZE]) {}

// May return fewer bytes than asked, so callers loop. They ask for at least one byte, which lets 0
// mean that the bytes ended or the read failed.
std::size_t BodyReader::read_more(char* out, std::size_t size) {
    const std::size_t got = bytes_.read_at(next_, out, size);
    if (got == 0) {
        throw DamagedBlock("bytes end early");
    }
    hasher_.add(std::string_view(out, got));
    next_ += got;
    unread_ -= got;
    return got;
}

void BodyReader::take(char* out, std::size_t size) {
    if (size > left_) {
        throw DamagedBlock("block ends early");
    }
    left_ -= size;
    while (size > 0) {
        if (start_ == end_) {
            // A large piece goes straight where it is wanted.
            if (size >= BUFFER_SIZE) {
                while (size > 0) {
                    const std::size_t got = read_more(out, size);
                    out += got;
                    size -= got;
                }
                return;
            }
            start_ = 0;
            // Capped at unread_ so that reading ahead stays inside the run; bytes beyond it would
            // otherwise enter the hash.
            end_ =
                read_more(buffer_.get(),
                          static_cast<std::size_t>(std::min<std::uint64_t>(BUFFER_SIZE, unread_)));
        }
        const std::size_t piece = std::min(size, end_ - start_);
        std::memcpy(out, buffer_.get() + start_, piece);
        start_ += piece;
        out += piece;
        size -= piece;
    }
}

std::uint32_t BodyReader::u32() {
    char in[sizeof(std::uint32_t)];
    take(in, sizeof in);
    return decode_le<std::uint32_t>(in);
}

std::uint64_t BodyReader::u64() {
    // Most numbers lie whole in the buffer: read them where they are.
    if (end_ - start_ >= sizeof(std::uint64_t) && left_ >= sizeof(std::uint64_t)) {
        const std::uint64_t value = decode_le<std::uint64_t>(buffer_.get() + start_);
        start_ += sizeof(std::uint64_t);
        left_ -= sizeof(std::uint64_t);
        return value;
    }
    char in[sizeof(std::uint64_t)];
    take(in, sizeof in);
    return decode_le<std::uint64_t>(in);
}

std::string BodyReader::text() {
    return raw(u64());
}

std::string BodyReader::raw(std::uint64_t size) {
    // Checked before the string is allocated, so a damaged length cannot ask for a huge amount of
    // memory.
    if (size > left_) {
        throw DamagedBlock("text longer than the block");
    }
    // A text that lies whole in the buffer is copied from there at once.
    if (size <= end_ - start_) {
        std::string value(buffer_.get() + start_, static_cast<std::size_t>(size));
        start_ += value.size();
        left_ -= value.size();
        return value;
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    take(value.data(), value.size());
    return value;
}

std::vector<std::uint32_t> BodyReader::u32_array() {
    const std::uint64_t count = u64();
    // Dividing avoids the overflow that count * 4 could have: with 10 bytes left, 2 numbers pass
    // and 3 are refused.
    if (count > left_ / sizeof(std::uint32_t)) {
        throw DamagedBlock("array longer than the block");
    }
    std::vector<std::uint32_t> values(static_cast<std::size_t>(count));
    take(reinterpret_cast<char*>(values.data()), values.size() * sizeof(std::uint32_t));
    if constexpr (std::endian::native != std::endian::little) {
        for (std::uint32_t& value : values) {
            char in[sizeof value];
            std::memcpy(in, &value, sizeof value);
            value = decode_le<std::uint32_t>(in);
        }
    }
    return values;
}

// Bytes are hashed when fetched, not when taken, so the hash covers exactly the run only once
// left_ is 0; hence that check comes first.
void BodyReader::expect_end(std::uint64_t expected) const {
    if (left_ != 0) {
        throw DamagedBlock("bytes after the end");
    }
    if (hasher_.hash() != expected) {
        throw DamagedBlock("hash differs");
    }
}

} // namespace tavrilo
