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

template <class Unsigned> Unsigned decode_le(const char* in) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= Unsigned{static_cast<unsigned char>(in[i])} << (8 * i);
    }
    return value;
}

} // namespace

BodyReader::BodyReader(ByteSource& source, std::uint64_t length)
    : source_(source)
    , left_(length)
    , unread_(length)
    , buffer_(new char[BUFFER_SIZE]) {}

void BodyReader::refill() {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(BUFFER_SIZE, unread_));
    const std::size_t got = wanted == 0 ? 0 : source_.read(buffer_.get(), wanted);
    if (got == 0) {
        throw DamagedBlock("source ends early");
    }
    hasher_.add(std::string_view(buffer_.get(), got));
    unread_ -= got;
    start_ = 0;
    end_ = got;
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
                    const std::size_t got = source_.read(out, size);
                    if (got == 0) {
                        throw DamagedBlock("source ends early");
                    }
                    hasher_.add(std::string_view(out, got));
                    unread_ -= got;
                    out += got;
                    size -= got;
                }
                return;
            }
            refill();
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
    char in[sizeof(std::uint64_t)];
    take(in, sizeof in);
    return decode_le<std::uint64_t>(in);
}

std::string BodyReader::text() {
    const std::uint64_t size = u64();
    if (size > left_) {
        throw DamagedBlock("text longer than the block");
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    take(value.data(), value.size());
    return value;
}

std::vector<std::uint32_t> BodyReader::u32_array() {
    const std::uint64_t count = u64();
    if (count > left_ / sizeof(std::uint32_t)) {
        throw DamagedBlock("array longer than the block");
    }
    std::vector<std::uint32_t> values(static_cast<std::size_t>(count));
    take(reinterpret_cast<char*>(values.data()), values.size() * sizeof(std::uint32_t));
    if constexpr (std::endian::native != std::endian::little) {
        for (std::uint32_t& value : values) {
            char raw[sizeof value];
            std::memcpy(raw, &value, sizeof value);
            value = decode_le<std::uint32_t>(raw);
        }
    }
    return values;
}

} // namespace tavrilo
