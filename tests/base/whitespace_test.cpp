// Cutting text into tokens: at exactly the whitespace characters a UTF-8
// reader finds, however the bytes around them are formed.
#include "base/utf8_reading.h"
#include "base/whitespace.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

// The tokens read one code point at a time, for comparison.
std::vector<std::string_view> tokens_by_code_point(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    std::size_t start = std::string_view::npos;
    while (pos < text.size()) {
        const std::size_t here = pos;
        if (is_whitespace(detail::next_code_point(text, pos))) {
            if (start != std::string_view::npos) {
                tokens.push_back(text.substr(start, here - start));
                start = std::string_view::npos;
            }
        } else if (start == std::string_view::npos) {
            start = here;
        }
    }
    if (start != std::string_view::npos) {
        tokens.push_back(text.substr(start));
    }
    return tokens;
}

TEST(SplitTokens, CutsWhereAReaderFindsWhitespace) {
    const std::string long_word(40, 'a');
    const std::string cases[] = {
        "",
        " \t\n ",
        "satu dua\ttiga",
        "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ",
        // Whitespace beyond ASCII, and characters whose first byte could start one.
        "a\u00A0b\u0085c\u1680d\u2003e\u2028f\u202Fg\u205Fh\u3000i",
        "a\u00E9b\u2014c\u1E0Dd\u3042e",
        // Control characters that are no whitespace stay in a token.
        "a\x01"
        "b\x1B"
        "c",
        // Malformed UTF-8 beside whitespace: a broken sequence, a lone lead
        // byte, a stray continuation byte, a sequence cut by the end.
        "a\xE2\x80 b\xC2 c\x80 d\xF0\x9F",
        "\xE2\x80\xA8\xE2\x80",
        // Tokens longer than the sixteen bytes read at a time, with whitespace
        // at and around the sixteenth byte.
        long_word + " " + long_word + "\u2003" + long_word,
        std::string(15, 'b') + " " + std::string(16, 'c') + "\u00A0" + std::string(17, 'd'),
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(split_tokens(text), tokens_by_code_point(text)) << text;
    }
}

TEST(IsBlank, AsTrimmingLeavesNothing) {
    const std::string cases[] = {
        "",
        " \t\n ",
        "\u00A0\u3000\u2028",
        " a ",
        "\u2003\u00E9",
        // A broken sequence is no whitespace; nor is a control character.
        " \xE2\x80",
        "\x01",
        std::string(100, ' ') + "x",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(is_blank(text), trim(text).empty()) << text;
    }
}

} // namespace
} // namespace tavrilo
