#include "text_matching/arabic_script.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

// The blocks as the program once listed them by hand: ICU's block data must
// give the same answer for every code point.
bool listed_block(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

TEST(ArabicScript, EveryCodePointAsTheListedBlocks) {
    std::size_t differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (is_arabic_script(c) != listed_block(c)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
            if (++differences > 20) {
                return;
            }
        }
    }
}

TEST(ArabicScript, FoundAnywhereInAText) {
    EXPECT_TRUE(has_arabic_script("\u0627\u0644\u0644\u0647"));
    EXPECT_TRUE(has_arabic_script("Allah \u0627"));
    EXPECT_TRUE(has_arabic_script("\uFEFB")); // lam alef, a presentation form
    EXPECT_FALSE(has_arabic_script("Allah"));
    EXPECT_FALSE(has_arabic_script(""));
    EXPECT_FALSE(has_arabic_script("\xD8")); // a cut-off lead byte reads as U+FFFD
}

} // namespace
} // namespace tavrilo
