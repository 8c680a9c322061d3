#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace tavrilo {

// Builds a byte block that reads the same on any machine: every number
// little-endian and of a fixed width, every text or array behind its length.
class ByteWriter final {
public:
    void u32(std::uint32_t value) { put_le(value); }
    void u64(std::uint64_t value) { put_le(value); }
    void i64(std::int64_t value) { put_le(static_cast<std::uint64_t>(value)); }

    // A text, as its length and then its bytes.
    void text(std::string_view value) {
        u64(value.size());
        bytes.append(value);
    }

    // An array of 32-bit numbers, as its length and then the numbers.
    void u32_array(std::span<const std::uint32_t> values) {
        u64(values.size());
        if constexpr (std::endian::native == std::endian::little) {
            bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
        } else {
            for (const std::uint32_t value : values) {
                u32(value);
            }
        }
    }

    [[nodiscard]] std::size_t size() const { return bytes.size(); }
    [[nodiscard]] const std::string& block() const { return bytes; }
    [[nodiscard]] std::string take() { return std::move(bytes); }

private:
    template <class Unsigned> void put_le(Unsigned value) {
        char out[sizeof(Unsigned)];
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        bytes.append(out, sizeof(Unsigned));
    }

    std::string bytes;
};

} // namespace tavrilo
