#pragma once

#include "text_matching/traced_forms.h"

#include <cstddef>
#include <cstdint>
#include <unicode/utf8.h>

namespace tavrilo::detail {

// Writes maximal runs of kept code points joined by single spaces, as
// TokenWriter does, and notes beside each byte written where it came from.
class TracedWriter final {
public:
    explicit TracedWriter(TracedForm& out)
        : out(out) {
        out.text.clear();
        out.origins.clear();
    }

    void keep(char32_t c, SourceRange from) {
        if (space_pending) {
            put_byte(' ', space_origin);
            space_pending = false;
        }
        std::uint8_t bytes[4];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, c);
        for (std::size_t i = 0; i < length; ++i) {
            put_byte(static_cast<char>(bytes[i]), from);
        }
        in_token = true;
    }

    // A separator: the space after a token is written only when another
    // token follows.
    void cut(SourceRange from) {
        if (in_token) {
            space_pending = true;
            space_origin = from;
            in_token = false;
        }
    }

private:
    void put_byte(char byte, SourceRange from) {
        out.text.push_back(byte);
        out.origins.push_back(from);
    }

    TracedForm& out;
    bool in_token = false;
    bool space_pending = false;
    SourceRange space_origin;
};

} // namespace tavrilo::detail
