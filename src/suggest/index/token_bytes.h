#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrilo {

// The bytes the tokens of a side are made of. A text with a byte outside
// them is no token of the side and stands inside none: that is known
// without the side itself, so that a Latin word need not read the Arabic
// side, nor an Arabic one the translation's.
class TokenBytes final {
public:
    static constexpr std::size_t SIZE = 32; // bytes as written, one bit a byte value

    // Every byte: a set that rules nothing out.
    [[nodiscard]] static TokenBytes every_byte() {
        TokenBytes all;
        all.bits_.fill(~std::uint64_t{0});
        return all;
    }

    // The bytes of `text`.
    [[nodiscard]] static TokenBytes of(std::string_view text) {
        TokenBytes bytes;
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            bytes.bits_[b / 64] |= std::uint64_t{1} << (b % 64);
        }
        return bytes;
    }

    // Whether every byte of `text` is one of these.
    [[nodiscard]] bool hold_all_of(std::string_view text) const {
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if ((bits_[b / 64] & (std::uint64_t{1} << (b % 64))) == 0) {
                return false;
            }
        }
        return true;
    }

    // SIZE bytes, the lowest byte values first, each bit from the lowest.
    [[nodiscard]] std::string written() const {
        std::string out(SIZE, '\0');
        for (std::size_t i = 0; i < SIZE; ++i) {
            out[i] = static_cast<char>((bits_[i / 8] >> (8 * (i % 8))) & 0xFF);
        }
        return out;
    }
    // The set that written() gave as `bytes`, which are SIZE long.
    [[nodiscard]] static TokenBytes read(std::string_view bytes) {
        TokenBytes set;
        for (std::size_t i = 0; i < SIZE && i < bytes.size(); ++i) {
            set.bits_[i / 8] |= std::uint64_t{static_cast<unsigned char>(bytes[i])}
                                << (8 * (i % 8));
        }
        return set;
    }

    friend bool operator==(const TokenBytes&, const TokenBytes&) = default;

private:
    std::array<std::uint64_t, 4> bits_{};
};

} // namespace tavrilo
