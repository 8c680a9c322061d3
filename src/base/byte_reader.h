#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavrilo {

// A block that does not hold what its reader expects: too short, or a
// length or number out of the range it must lie in.
class DamagedBlock final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 32-bit numbers as they lie in a block, each read when asked for: for an
// array that is only walked on its way into another form, so that it is
// not copied first.
class U32View final {
public:
    explicit U32View(std::string_view bytes = {})
        : bytes(bytes) {}

    [[nodiscard]] std::size_t size() const { return bytes.size() / sizeof(std::uint32_t); }
    [[nodiscard]] std::uint32_t operator[](std::size_t i) const {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < sizeof value; ++b) {
            value |= std::uint32_t{static_cast<unsigned char>(bytes[4 * i + b])} << (8 * b);
        }
        return value;
    }

private:
    std::string_view bytes;
};

// Reads what ByteWriter wrote. Every length is checked against what is left
// before anything is read or allocated, so a damaged or crafted block ends
// in DamagedBlock, never in a read past its end.
class ByteReader final {
public:
    explicit ByteReader(std::string_view block)
        : rest(block) {}

    [[nodiscard]] std::uint32_t u32() { return get_le<std::uint32_t>(); }
    [[nodiscard]] std::uint64_t u64() { return get_le<std::uint64_t>(); }
    [[nodiscard]] std::int64_t i64() { return static_cast<std::int64_t>(get_le<std::uint64_t>()); }

    // A number that must be below `limit`.
    [[nodiscard]] std::uint32_t u32_below(std::uint64_t limit) {
        const std::uint32_t value = u32();
        if (value >= limit) {
            throw DamagedBlock("number out of range");
        }
        return value;
    }

    // A text, viewed in the block: valid as long as the block is.
    [[nodiscard]] std::string_view text() {
        const std::uint64_t size = u64();
        return take(size);
    }

    [[nodiscard]] std::vector<std::uint32_t> u32_array() { return u32_records<std::uint32_t>(); }

    // An array as u32_array reads it, viewed in the block: valid as long as
    // the block is.
    [[nodiscard]] U32View u32_view() {
        const std::size_t count = counted(sizeof(std::uint32_t));
        return U32View(take(count * sizeof(std::uint32_t)));
    }

    // Code points as ByteWriter::code_points wrote them, whatever their
    // values: the caller decides which it accepts.
    [[nodiscard]] std::u32string code_points() {
        std::u32string values(counted(sizeof(char32_t)), U'\0');
        get_u32_units(values.data(), values.size() * sizeof(char32_t));
        return values;
    }

    // Records as ByteWriter::u32_records wrote them.
    template <class Record> [[nodiscard]] std::vector<Record> u32_records() {
        static_assert(std::is_trivially_copyable_v<Record> &&
                          std::has_unique_object_representations_v<Record> &&
                          sizeof(Record) % sizeof(std::uint32_t) == 0 &&
                          alignof(Record) == alignof(std::uint32_t),
                      "a record of 32-bit numbers only");
        std::vector<Record> values(counted(sizeof(Record)));
        get_u32_units(values.data(), values.size() * sizeof(Record));
        return values;
    }

    [[nodiscard]] std::size_t left() const { return rest.size(); }

    // Ends the read: a block with bytes after what was expected is damaged too.
    void expect_end() const {
        if (!rest.empty()) {
            throw DamagedBlock("bytes after the end");
        }
    }

private:
    // A number of items of `item_size` bytes, checked against what is left
    // before anything is allocated for them.
    [[nodiscard]] std::size_t counted(std::size_t item_size) {
        const std::uint64_t count = u64();
        if (count > rest.size() / item_size) {
            throw DamagedBlock("array longer than the block");
        }
        return static_cast<std::size_t>(count);
    }

    // `size` bytes of little-endian 32-bit numbers into `out`, in the
    // machine's order.
    void get_u32_units(void* out, std::size_t size) {
        const std::string_view raw = take(size);
        if (size == 0) {
            return; // an empty vector may have no storage to copy to
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, raw.data(), size);
        } else {
            for (std::size_t offset = 0; offset < size; offset += sizeof(std::uint32_t)) {
                const auto value = decode_le<std::uint32_t>(raw.data() + offset);
                std::memcpy(static_cast<char*>(out) + offset, &value, sizeof value);
            }
        }
    }

    [[nodiscard]] std::string_view take(std::uint64_t size) {
        if (size > rest.size()) {
            throw DamagedBlock("block ends early");
        }
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class Unsigned> static Unsigned decode_le(const char* in) {
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            value |= Unsigned{static_cast<unsigned char>(in[i])} << (8 * i);
        }
        return value;
    }

    template <class Unsigned> Unsigned get_le() {
        return decode_le<Unsigned>(take(sizeof(Unsigned)).data());
    }

    std::string_view rest;
};

} // namespace tavrilo
