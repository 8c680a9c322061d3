#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unicode/normalizer2.h>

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

// A canonical decomposition without its nonspacing marks, for a code point
// of the Basic Multilingual Plane whose decomposition takes the short path.
struct CodePointDecomposition {
    char16_t code_point;
    std::uint8_t size;
    std::uint32_t start; // into the pool of pieces
};

// The flags of every code point: a table for the Basic Multilingual Plane
// and direct ICU queries above it. The table the program uses is made from
// ICU's character data when the program is built (code_point_data.h), so no
// process spends time on it; the tables only ever point at data that lives
// as long as the program.
class CodePointTable final {
public:
    static constexpr char32_t BMP_SIZE = 0x10000;

    [[nodiscard]] static const CodePointTable& instance();

    // `bmp_flags` holds BMP_SIZE entries; `decompositions` is sorted by code point.
    constexpr CodePointTable(std::span<const std::uint8_t> bmp_flags,
                             std::span<const CodePointDecomposition> decompositions,
                             std::span<const char32_t> decomposition_pool)
        : bmp_flags(bmp_flags)
        , decompositions(decompositions)
        , decomposition_pool(decomposition_pool) {}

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

    // The flags of `c` asked of ICU.
    [[nodiscard]] static std::uint8_t flags_from_icu(char32_t c);

private:
    std::span<const std::uint8_t> bmp_flags;
    std::span<const CodePointDecomposition> decompositions;
    std::span<const char32_t> decomposition_pool;
};

// ICU's NFD normaliser, fetched once for the whole program.
[[nodiscard]] const icu::Normalizer2& nfd();

} // namespace tavrilo::detail
