// The code point table and the token steps built into the program against
// the same worked out from the ICU the program runs with, over every code
// point: data made for another ICU would show here.
#include "text_matching/code_point_data.h"
#include "text_matching/code_point_table.h"
#include "text_matching/token_steps.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace tavrilo::detail {
namespace {

// Copies the span into a vector, because std::span has no operator== and ASSERT_EQ needs one; a
// vector also prints its elements when the test fails.
std::vector<char32_t> pieces(std::span<const char32_t> span) {
    return {span.begin(), span.end()};
}

TEST(BuiltInCodePointTable, EveryCodePointAsIcuSays) {
    const CodePointData from_icu = CodePointData::from_icu();
    const CodePointTable expected = from_icu.table();
    const CodePointTable& built_in = CodePointTable::instance();
    std::array<char32_t, 4> scratch{};
    std::array<char32_t, 4> expected_scratch{};
    // The bound is inclusive and surrogates are not skipped; char32_t can hold 0x110000, so the
    // loop ends.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const std::uint8_t flags = built_in.flags(c);
        ASSERT_EQ(flags, CodePointTable::flags_from_icu(c))
            << std::hex << "U+" << static_cast<std::uint32_t>(c);
        // The flags were just found equal to ICU's, so the built-in ones can pick the case for
        // both tables. With DECOMPOSES clear or NFD_FULL_PATH set, only the flags are compared.
        if ((flags & DECOMPOSES) != 0 && (flags & NFD_FULL_PATH) == 0) {
            ASSERT_EQ(pieces(built_in.decomposition_without_marks(c, scratch)),
                      pieces(expected.decomposition_without_marks(c, expected_scratch)))
                << std::hex << "U+" << static_cast<std::uint32_t>(c);
        }
    }
}

TEST(BuiltInTokenSteps, EveryStepAsIcuSays) {
    const CodePointData from_icu = CodePointData::from_icu();
    for (const TokenForm form : {TokenForm::arabic_without_marks, TokenForm::indonesian}) {
        const TokenSteps expected = make_token_steps(form, from_icu.table());
        const TokenSteps& built_in = token_steps(form);
        // The index is the code point itself, hence the U+ in the message.
        for (std::size_t c = 0; c < expected.size(); ++c) {
            const TokenStep& want = expected[c];
            const TokenStep& got = built_in[c];
            // Fields are compared one by one, so a field added to TokenStep goes unchecked until
            // it is listed here.
            ASSERT_TRUE(got.bytes == want.bytes && got.length == want.length &&
                        got.cut == want.cut && got.hold == want.hold && got.word == want.word &&
                        got.slow == want.slow)
                << "form " << static_cast<int>(form) << std::hex << " U+" << c;
        }
    }
}

} // namespace
} // namespace tavrilo::detail
