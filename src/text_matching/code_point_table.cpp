/*
 * Asks ICU about single code points and packs the answers into one byte of flags each.
 * CodePointData::from_icu runs that over the Basic Multilingual Plane and gathers the short
 * decompositions into a sorted list that points into one shared pool. The lookups of
 * CodePointTable then read the list and pool for that plane and ask ICU again above it. Both
 * routes use the same helpers, which report a result too long for its buffer instead of cutting it
 * silently.
 */
#include "text_matching/code_point_table.h"

#include "text_matching/code_point_data.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace tavrilo::detail {

namespace {

bool is_alphanumeric(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool is_nonspacing_mark(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

bool is_non_starter(char32_t c) {
    return nfd().getCombiningClass(static_cast<UChar32>(c)) != 0;
}

// Code points of a UTF-16 string.
std::size_t to_code_points(const UChar* units, std::int32_t length, std::span<char32_t> out) {
    std::size_t count = 0;
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units, i, length, c);
        // Counting goes on past the end of `out`, so a return value above out.size() tells the
        // caller that pieces were dropped.
        if (count < out.size()) {
            out[count] = static_cast<char32_t>(c);
        }
        ++count;
    }
    return count;
}

// The canonical decomposition of `c` without its nonspacing marks.
struct StrippedDecomposition {
    bool exists = false;
    bool reorderable = false; // holds a non-Mn non-starter
    bool fits = true;         // every kept piece was written to `out`
    std::size_t size = 0;     // pieces written
};

StrippedDecomposition decompose(char32_t c, std::span<char32_t> out) {
    StrippedDecomposition result;
    icu::UnicodeString decomposition;
    if (!nfd().getDecomposition(static_cast<UChar32>(c), decomposition)) {
        return result;
    }
    result.exists = true;
    std::array<char32_t, 8> all{};
    const std::size_t size = to_code_points(decomposition.getBuffer(), decomposition.length(), all);
    // A decomposition longer than `all` is only partly examined below, so it counts as not fitting
    // even if few pieces would be kept.
    result.fits = size <= all.size();
    for (std::size_t i = 0; i < std::min(size, all.size()); ++i) {
        if (is_nonspacing_mark(all[i])) {
            continue;
        }
        result.reorderable = result.reorderable || is_non_starter(all[i]);
        // Tested only when a piece is to be kept: four kept pieces and any number of marks fit an
        // `out` of four, a fifth kept piece does not.
        if (result.size == out.size()) {
            result.fits = false;
            break;
        }
        out[result.size++] = all[i];
    }
    return result;
}

std::size_t fold(char32_t c, std::span<char32_t> out) {
    std::array<UChar, 2> source{};
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(source.data(), length, static_cast<UChar32>(c));
    std::array<UChar, 8> folded{};
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t folded_length = u_strFoldCase(folded.data(), folded.size(), source.data(), length,
                                               U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) {
        // A failure is reported as a count no `out` can hold, so flags_from_icu sends the code
        // point down the full path.
        return out.size() + 1;
    }
    return to_code_points(folded.data(), folded_length, out);
}

} // namespace

const icu::Normalizer2& nfd() {
    // The static is set once, even with several threads; if the lambda throws it stays unset and
    // the next call tries again. ICU owns the normaliser, so it must not be deleted.
    static const icu::Normalizer2* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) {
            // Only a broken ICU installation gets here; nothing could be normalised.
            throw std::runtime_error(u_errorName(status));
        }
        return normalizer;
    }();
    return *instance;
}

char32_t arabic_replacement(char32_t c) {
    for (const ArabicCharMapping& mapping : ARABIC_CHAR_MAP) {
        if (mapping.from == c) {
            return mapping.to;
        }
    }
    return c;
}

std::uint8_t CodePointTable::flags_from_icu(char32_t c) {
    std::uint8_t flags = 0;
    const bool mark = is_nonspacing_mark(c);
    if (is_alphanumeric(c)) {
        flags |= ALPHANUMERIC;
    }
    if ((U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0) {
        flags |= LETTER;
    }
    if (mark) {
        flags |= NONSPACING_MARK;
    }
    std::array<char32_t, 4> pieces{};
    const StrippedDecomposition decomposition = decompose(c, pieces);
    if (decomposition.exists) {
        flags |= DECOMPOSES;
    }
    // U+1E0C gives D and a nonspacing dot below: the dot is dropped, D is a starter, and the short
    // path stays open.
    if ((!mark && is_non_starter(c)) || decomposition.reorderable || !decomposition.fits) {
        flags |= NFD_FULL_PATH;
    }
    const auto quick_check = static_cast<UNormalizationCheckResult>(
        u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NFKC_QUICK_CHECK));
    if (quick_check != UNORM_YES || is_non_starter(c)) {
        flags |= NFKC_FULL_PATH;
    }
    const std::size_t folded = fold(c, pieces);
    // fold() has overwritten the decomposition in `pieces`. 'A' gives one piece, 'a', which
    // differs; U+00DF gives two; a digit gives itself and stays unflagged.
    if (folded != 1 || pieces[0] != c) {
        flags |= CASE_FOLDS;
        if (folded > pieces.size()) {
            flags |= NFKC_FULL_PATH; // case_folding() could not hold it
        }
    }
    if (arabic_replacement(c) != c) {
        flags |= ARABIC_MAPPED;
    }
    return flags;
}

CodePointData CodePointData::from_icu() {
    CodePointData data;
    data.bmp_flags.resize(CodePointTable::BMP_SIZE);
    // The ascending order leaves `decompositions` sorted, which the binary search in
    // decomposition_without_marks relies on. The counter must be wider than 16 bits, or it would
    // wrap before reaching BMP_SIZE.
    for (char32_t c = 0; c < CodePointTable::BMP_SIZE; ++c) {
        const std::uint8_t flags = CodePointTable::flags_from_icu(c);
        data.bmp_flags[c] = flags;
        if ((flags & DECOMPOSES) != 0 && (flags & NFD_FULL_PATH) == 0) {
            std::array<char32_t, 4> pieces{};
            const StrippedDecomposition decomposition = decompose(c, pieces);
            // The start is the pool's size before the pieces go in: U+00C0 gets start 0 and size
            // 1, U+00C1 start 1. U+0344 consists of marks alone, so its entry has size 0.
            data.decompositions.push_back(
                {static_cast<char16_t>(c), static_cast<std::uint8_t>(decomposition.size),
                 static_cast<std::uint32_t>(data.decomposition_pool.size())});
            data.decomposition_pool.insert(data.decomposition_pool.end(), pieces.begin(),
                                           pieces.begin() +
                                               static_cast<std::ptrdiff_t>(decomposition.size));
        }
    }
    return data;
}

std::span<const char32_t>
CodePointTable::decomposition_without_marks(char32_t c, std::span<char32_t, 4> scratch) const {
    if (c < BMP_SIZE) {
        const auto found = std::lower_bound(
            decompositions.begin(), decompositions.end(), c,
            [](const CodePointDecomposition& d, char32_t key) { return d.code_point < key; });
        if (found != decompositions.end() && found->code_point == c) {
            return decomposition_pool.subspan(found->start, found->size);
        }
        return {};
    }
    // This span points into `scratch` and lasts only as long as it does, unlike the pool's spans
    // above.
    return scratch.first(decompose(c, scratch).size);
}

std::span<const char32_t> CodePointTable::case_folding(char32_t c, std::span<char32_t, 4> scratch) {
    // fold() may count more pieces than it wrote, and first() must not be asked for more than
    // four.
    return scratch.first(std::min(fold(c, scratch), scratch.size()));
}

} // namespace tavrilo::detail
