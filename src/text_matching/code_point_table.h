#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrilo::detail {

// The few Unicode properties the normal forms read, one byte per code point.
enum CodePointFlag : std::uint8_t {
    ALPHANUMERIC = 1 << 0,    // general category L* or N*
    NONSPACING_MARK = 1 << 1, // general category Mn
    DECOMPOSES = 1 << 2,      // has a canonical decomposition
    // Not Mn and yet a non-starter (canonical combining class above 0),
    // itself or inside its decomposition: canonical reordering could move it
    // past another such character, so dropping marks alone does not give the
    // order of NFD, and the text takes the full NFD path. Examples: U+302E,
    // U+1D165, U+1D15E.
    NFD_FULL_PATH = 1 << 3,
    // May change under NFKC, alone or with its neighbours (the NFKC quick
    // check is not Yes, or its canonical combining class is above 0): the
    // text takes the full NFKC path.
    NFKC_FULL_PATH = 1 << 4,
    CASE_FOLDS = 1 << 5,    // full case folding (C and F, not Turkic) changes it
    ARABIC_MAPPED = 1 << 6, // a source code point of ARABIC_CHAR_MAP
    LETTER = 1 << 7,        // general category L*
};

// The replacement of `c` by ARABIC_CHAR_MAP: 0 for a deletion, `c` itself
// when it is not in the table.
[[nodiscard]] char32_t arabic_replacement(char32_t c);

// The flags of every code point, from ICU's character data: a table for the
// Basic Multilingual Plane, built at first use, and direct ICU queries above it.
class CodePointTable final {
public:
    [[nodiscard]] static const CodePointTable& instance();

    [[nodiscard]] std::uint8_t flags(char32_t c) const {
        return c < BMP_SIZE ? bmp_flags[c] : flags_from_icu(c);
    }

    // The canonical decomposition of `c` (which DECOMPOSES) without its
    // nonspacing marks, written into `scratch` when not held in the table.
    // U+0624 WAW WITH HAMZA ABOVE gives U+0648; U+1E0C (D with dot below) gives D.
    [[nodiscard]] std::span<const char32_t>
    decomposition_without_marks(char32_t c, std::span<char32_t, 4> scratch) const;

    // The full case folding of `c` (which CASE_FOLDS), written into `scratch`.
    // U+00DF SHARP S gives "ss"; U+0130 gives "i" and U+0307.
    [[nodiscard]] static std::span<const char32_t> case_folding(char32_t c,
                                                                std::span<char32_t, 4> scratch);

private:
    CodePointTable();

    static constexpr char32_t BMP_SIZE = 0x10000;

    [[nodiscard]] static std::uint8_t flags_from_icu(char32_t c);

    struct Decomposition {
        char16_t code_point;
        std::uint8_t size;
        std::uint32_t start; // into decomposition_pool
    };

    std::vector<std::uint8_t> bmp_flags;
    std::vector<Decomposition> decompositions; // BMP only, sorted by code point
    std::vector<char32_t> decomposition_pool;
};

} // namespace tavrilo::detail
