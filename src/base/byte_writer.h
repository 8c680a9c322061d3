#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
    void u32_array(std::span<const std::uint32_t> values) { u32_records(values); }

    // Code points, as their number and then each as a 32-bit number.
    void code_points(std::u32string_view values) {
        u64(values.size());
        put_u32_units(values.data(), values.size() * sizeof(char32_t));
    }

    // Records made of 32-bit numbers only, such as a pair of ids: their
    // number and then every number of every record, in the order of their
    // fields. A record with padding or wider fields does not compile.
    template <class Record> void u32_records(std::span<const Record> values) {
        static_assert(std::is_trivially_copyable_v<Record> &&
                          std::has_unique_object_representations_v<Record> &&
                          sizeof(Record) % sizeof(std::uint32_t) == 0 &&
                          alignof(Record) == alignof(std::uint32_t),
                      "a record of 32-bit numbers only");
        u64(values.size());
        put_u32_units(values.data(), values.size_bytes());
    }
    template <class Record> void u32_records(const std::vector<Record>& values) {
        u32_records(std::span<const Record>(values));
    }

    [[nodiscard]] std::size_t size() const { return bytes.size(); }
    [[nodiscard]] const std::string& block() const { return bytes; }
    [[nodiscard]] std::string take() { return std::move(bytes); }

private:
    // `size` bytes of 32-bit numbers in the machine's order, each written
    // little-endian.
    void put_u32_units(const void* data, std::size_t size) {
        if (size == 0) {
            return;
        }
        if constexpr (std::endian::native == std::endian::little) {
            bytes.append(static_cast<const char*>(data), size);
        } else {
            for (std::size_t offset = 0; offset < size; offset += sizeof(std::uint32_t)) {
                std::uint32_t value = 0;
                std::memcpy(&value, static_cast<const char*>(data) + offset, sizeof value);
                u32(value);
            }
        }
    }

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
