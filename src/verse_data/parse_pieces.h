#pragma once

#include <algorithm>
#include <cstddef>

namespace tavrilo {

// How much of the file to hand to expat next. expat scans an unfinished
// token again from its start on every call, so a token many pieces long (one
// attribute of 100 MB) read in pieces of one size is scanned once per piece:
// quadratic. A piece is therefore never shorter than what expat still holds
// unparsed; the pieces double while a long token lasts, every byte is
// scanned about four times in all, and once the token ends they are small
// again. A file of short tokens is read in FIRST pieces throughout.
//
// With 200 KiB pending and FIRST at 128 KiB the next piece is 200 KiB.
class ParsePieces final {
public:
    static constexpr std::size_t FIRST = std::size_t{1} << 17;
    // expat's buffer is sized by an int: the piece and what it holds must fit.
    static constexpr std::size_t LARGEST = std::size_t{1} << 30;

    [[nodiscard]] std::size_t next() const { return std::min(std::max(FIRST, pending_), LARGEST); }

    // After each call: how many of the bytes fed so far expat has not yet parsed.
    void parsed(std::size_t pending) { pending_ = pending; }

private:
    std::size_t pending_ = 0;
};

} // namespace tavrilo
