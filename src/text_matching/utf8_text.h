#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unicode/utf8.h>

namespace tavrilo::detail {

// Reads the code point at `pos` and moves past it. Malformed UTF-8 never
// stops a reader: each maximal ill-formed subsequence (a stray byte, or the
// start of a sequence that breaks off) reads as one U+FFFD.
inline char32_t next_code_point(std::string_view text, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (bytes[pos] < 0x80) {
        return bytes[pos++];
    }
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, pos, text.size(), c);
    return static_cast<char32_t>(c);
}

// Grows `out` to hold at least `used + extra` bytes and gives its data.
char* grow_buffer(std::string& out, std::size_t used, std::size_t extra);

// Appends UTF-8 to a string sized ahead of what is written; finish() cuts it
// to what was written. The write position lives in the writer, not in the
// string, so that the hot loops keep it in a register.
class Utf8Writer final {
public:
    // `expected` is the usual final size; the string grows past it when needed.
    Utf8Writer(std::string& out, std::size_t expected)
        : out(out) {
        out.resize(expected + 8);
        begin = out.data();
        end = begin;
        limit = begin + out.size();
    }

    void put(char32_t c) {
        make_room(4);
        auto* bytes = reinterpret_cast<std::uint8_t*>(end);
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, c);
        end += length;
    }

    void put_ascii(char c) {
        make_room(1);
        *end++ = c;
    }

    [[nodiscard]] bool empty() const { return end == begin; }

    void finish() { out.resize(static_cast<std::size_t>(end - begin)); }

private:
    void make_room(std::size_t bytes) {
        if (static_cast<std::size_t>(limit - end) < bytes) [[unlikely]] {
            const auto used = static_cast<std::size_t>(end - begin);
            begin = grow_buffer(out, used, bytes);
            end = begin + used;
            limit = begin + out.size();
        }
    }

    std::string& out;
    char* begin;
    char* end;
    char* limit;
};

// Writes maximal runs of kept code points joined by single spaces. The
// string is sized ahead and no write checks for room: a fast loop keeps at
// least the rest of its input as room, since no step of it writes more than
// it read, and calls reserve() before a code point that may write more.
// `end` and `in_token` are open to such a loop, which keeps them in locals.
class TokenWriter final {
public:
    TokenWriter(std::string& out, std::size_t input_size)
        : out(out) {
        out.resize(input_size + 8);
        begin = out.data();
        end = begin;
        limit = begin + out.size();
    }

    // Room for `bytes` more bytes.
    void reserve(std::size_t bytes) {
        if (static_cast<std::size_t>(limit - end) < bytes) {
            const auto used = static_cast<std::size_t>(end - begin);
            begin = grow_buffer(out, used, bytes);
            end = begin + used;
            limit = begin + out.size();
        }
    }

    // Needs 4 bytes of room.
    void keep(char32_t c) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(end);
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, c);
        end += length;
        in_token = 1;
    }

    // Needs 1 byte of room. A space is written after a token and is kept
    // only when another token follows.
    void cut() {
        *end = ' ';
        end += in_token;
        in_token = 0;
    }

    void finish() {
        if (in_token == 0 && end != begin) {
            --end; // the space after the last token
        }
        out.resize(static_cast<std::size_t>(end - begin));
    }

    char* end;
    unsigned in_token = 0; // 1 after a kept code point, 0 after a cut

private:
    std::string& out;
    char* begin;
    char* limit;
};

} // namespace tavrilo::detail
