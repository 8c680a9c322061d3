#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unicode/utf8.h>

namespace tavrilo::detail {

// A string sized ahead of what is written into it. The write position lives
// here, not in the string, so that the hot loops keep it in a register;
// finish() cuts the string to what was written.
class GrowingBuffer {
public:
    GrowingBuffer(std::string& out, std::size_t expected)
        : out(out) {
        out.resize(expected + 8);
        begin = out.data();
        end = begin;
        limit = begin + out.size();
    }

    // Room for `bytes` more bytes after `end`.
    void make_room(std::size_t bytes) {
        if (static_cast<std::size_t>(limit - end) < bytes) [[unlikely]] {
            grow(bytes);
        }
    }

    char* end;

protected:
    void finish() { out.resize(static_cast<std::size_t>(end - begin)); }

    std::string& out;
    char* begin;

private:
    void grow(std::size_t bytes);

    char* limit;
};

// Appends UTF-8, checking for room before every code point.
class Utf8Writer final : private GrowingBuffer {
public:
    // `expected` is the usual final size; the string grows past it when needed.
    Utf8Writer(std::string& out, std::size_t expected)
        : GrowingBuffer(out, expected) {}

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

    using GrowingBuffer::finish;
};

// Writes maximal runs of kept code points joined by single spaces. No write
// checks for room: a fast loop keeps at least the rest of its input as room,
// since no step of it writes more than it read, and calls make_room() before
// a code point that may write more. `end` and `in_token` are open to such a
// loop, which keeps them in locals.
class TokenWriter final : public GrowingBuffer {
public:
    TokenWriter(std::string& out, std::size_t input_size)
        : GrowingBuffer(out, input_size) {}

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
        GrowingBuffer::finish();
    }

    unsigned in_token = 0; // 1 after a kept code point, 0 after a cut
};

} // namespace tavrilo::detail
