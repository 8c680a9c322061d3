#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tavrilo {

// A block that does not hold what its reader expects: too short, or a
// length or number out of the range it must lie in.
class DamagedBlock final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

    [[nodiscard]] std::vector<std::uint32_t> u32_array() {
        const std::uint64_t count = u64();
        if (count > rest.size() / sizeof(std::uint32_t)) {
            throw DamagedBlock("array longer than the block");
        }
        const std::string_view raw = take(count * sizeof(std::uint32_t));
        std::vector<std::uint32_t> values(count);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(values.data(), raw.data(), raw.size());
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                values[i] = decode_le<std::uint32_t>(raw.data() + 4 * i);
            }
        }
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
