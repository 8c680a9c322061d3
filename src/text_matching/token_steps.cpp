/*
 * Turns the character rules of a normal form into one precomputed step per code point below
 * SLOW_STEP. The rules stand once, in code_point_pieces, which trace_by_steps calls too; step_for
 * packs the pieces it gives into a step where they fit, and otherwise leaves the step slow.
 */
#include "text_matching/token_steps.h"

#include "text_matching/code_point_table.h"

#include <unicode/utf8.h>

namespace tavrilo::detail {

namespace {

bool is_kept(char32_t c, std::uint8_t flags, TokenForm form) {
    return (flags & ALPHANUMERIC) != 0 || (form == TokenForm::indonesian && c == U'_');
}

void add(CodePointPieces& pieces, char32_t c, const CodePointTable& table, TokenForm form) {
    pieces.code_points[pieces.size] = c;
    pieces.kept[pieces.size] = is_kept(c, table.flags(c), form);
    ++pieces.size;
}

TokenStep step_for(char32_t c, TokenForm form, const CodePointTable& table) {
    CodePointPieces pieces;
    if (!code_point_pieces(c, form, table, pieces)) {
        // A default TokenStep is slow, so each `return {}` here leaves the code point to the
        // general path.
        return {};
    }
    TokenStep step;
    step.slow = 0;
    if (pieces.size == 0) {
        step.hold = 1;
        return step;
    }
    if (pieces.size == 1 && !pieces.kept[0]) {
        step.bytes = {' ', ' '};
        step.cut = 1;
        return step;
    }
    // Kept pieces that fit in the bytes the code point was read from.
    const std::size_t room = c < 0x80 ? 1 : 2;
    std::array<std::uint8_t, 8> encoded{};
    std::size_t length = 0;
    for (std::size_t i = 0; i < pieces.size; ++i) {
        // Four pieces of two bytes fill `encoded` exactly, so longer ones are turned away before
        // the append. A separator among several pieces has no step either.
        if (!pieces.kept[i] || U8_LENGTH(pieces.code_points[i]) > 2) {
            return {};
        }
        U8_APPEND_UNSAFE(encoded.data(), length, pieces.code_points[i]);
    }
    // TokenWriter's room covers only as many bytes as were read, so a longer result must stay
    // slow.
    if (length > room) {
        return {};
    }
    step.bytes = {static_cast<char>(encoded[0]), static_cast<char>(encoded[1])};
    step.length = static_cast<std::uint8_t>(length);
    step.word = 1;
    return step;
}

} // namespace

TokenSteps make_token_steps(TokenForm form, const CodePointTable& table) {
    TokenSteps steps;
    for (char32_t c = 0; c < SLOW_STEP; ++c) {
        steps[c] = step_for(c, form, table);
    }
    return steps; // steps[SLOW_STEP] stays slow
}

bool code_point_pieces(char32_t c, TokenForm form, const CodePointTable& table,
                       CodePointPieces& pieces) {
    std::uint8_t flags = table.flags(c);
    // trace_by_steps reuses one `pieces` for a whole text, so the count starts again here.
    pieces.size = 0;
    std::array<char32_t, 4> scratch{};
    if (form == TokenForm::indonesian) {
        if ((flags & NFKC_FULL_PATH) != 0) {
            return false;
        }
        if ((flags & CASE_FOLDS) != 0) {
            for (const char32_t piece : CodePointTable::case_folding(c, scratch)) {
                add(pieces, piece, table, form);
            }
        } else {
            add(pieces, c, table, form);
        }
        return true;
    }
    if ((flags & ARABIC_MAPPED) != 0) {
        c = arabic_replacement(c);
        // Zero drops the code point: true with no pieces, which step_for turns into a hold.
        if (c == 0) {
            return true;
        }
        // From here the replacement's own flags decide, not those of the character it replaced.
        flags = table.flags(c);
    }
    if ((flags & NFD_FULL_PATH) != 0) {
        return false;
    }
    if ((flags & DECOMPOSES) != 0) {
        for (const char32_t piece : table.decomposition_without_marks(c, scratch)) {
            add(pieces, piece, table, form);
        }
        return true;
    }
    if ((flags & NONSPACING_MARK) == 0) {
        add(pieces, c, table, form);
    }
    return true;
}

} // namespace tavrilo::detail
