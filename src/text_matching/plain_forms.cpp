/*
 * Builds the normal forms step by step, each step reading the whole text and writing a new string.
 * ICU decomposes, composes and folds case; loops over code points then drop marks and turn
 * separators into spaces, and a trim ends both token forms. The Arabic form maps its letters
 * before it strips marks, while the Indonesian one normalises before it folds. An ICU failure
 * leaves as std::runtime_error.
 */
#include "text_matching/plain_forms.h"

#include "base/utf8_reading.h"
#include "base/whitespace.h"
#include "text_matching/marked_form.h"
#include "text_matching/normal_forms.h"
#include "text_matching/utf8_writers.h"

#include <algorithm>
#include <stdexcept>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace tavrilo::detail {

namespace {

using Normalizer2Getter = const icu::Normalizer2* (*)(UErrorCode&);

// ICU's UTF-8 interfaces count bytes in int32_t, so texts are taken whole up
// to 2 GiB.
icu::StringPiece piece(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

std::string normalize_with(Normalizer2Getter getter, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = getter(status);
    std::string out;
    // The input's length is only a capacity hint: the sink appends to `out`, which grows if the
    // result is longer.
    icu::StringByteSink<std::string> sink(&out, static_cast<std::int32_t>(text.size()));
    // A failed getter gives no usable normaliser, so the call is skipped and both kinds of failure
    // reach the one throw below.
    if (U_SUCCESS(status)) {
        normalizer->normalizeUTF8(0, piece(text), sink, nullptr, status);
    }
    if (U_FAILURE(status)) {
        // Only a broken ICU installation gets here.
        throw std::runtime_error(u_errorName(status));
    }
    return out;
}

std::string fold_case(std::string_view text) {
    std::string out;
    icu::StringByteSink<std::string> sink(&out, static_cast<std::int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, piece(text), sink, nullptr, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(u_errorName(status));
    }
    return out;
}

// Tests the general category for any letter or number. Combining marks belong to neither group, so
// one that is still in the text separates tokens.
bool is_alphanumeric(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// The underscore is punctuation by category and has to be let in by name: "a_b" stays one token in
// the Indonesian form but becomes "a b" in the Arabic one.
bool is_word_character(char32_t c) {
    return c == U'_' || is_alphanumeric(c);
}

} // namespace

std::string strip_marks_plain(std::string_view text) {
    // Decomposing first makes the marks inside precomposed letters visible to the loop: "ï"
    // becomes "i" and U+0308, and only the "i" is written.
    const std::string decomposed = normalize_with(&icu::Normalizer2::getNFDInstance, text);
    std::string out;
    Utf8Writer writer(out, decomposed.size());
    for (std::size_t pos = 0; pos < decomposed.size();) {
        const char32_t c = next_code_point(decomposed, pos);
        if (u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK) {
            writer.put(c);
        }
    }
    writer.finish();
    return out;
}

std::string normalize_arabic_plain(std::string_view text, bool ignore_marks) {
    if (!ignore_marks) {
        std::string out;
        normalize_arabic_marked_into(text, out);
        return out;
    }
    // 1. The table, in one pass.
    std::string mapped;
    {
        Utf8Writer writer(mapped, text.size());
        for (std::size_t pos = 0; pos < text.size();) {
            char32_t c = next_code_point(text, pos);
            const auto* entry =
                std::find_if(ARABIC_CHAR_MAP.begin(), ARABIC_CHAR_MAP.end(),
                             [c](const ArabicCharMapping& m) { return m.from == c; });
            if (entry != ARABIC_CHAR_MAP.end()) {
                c = entry->to;
            }
            // A 0 from the table deletes the character, but a U+0000 in the text itself has no
            // entry and is written, so that it still separates its neighbours later.
            if (c != 0 || entry == ARABIC_CHAR_MAP.end()) {
                writer.put(c);
            }
        }
        writer.finish();
    }
    // 2. The marks.
    const std::string unmarked = strip_marks_plain(mapped);
    // 3. Whitespace and alphanumerics stay; everything else becomes a space.
    std::string classified;
    {
        Utf8Writer writer(classified, unmarked.size());
        for (std::size_t pos = 0; pos < unmarked.size();) {
            const char32_t c = next_code_point(unmarked, pos);
            if (is_whitespace(c) || is_alphanumeric(c)) {
                writer.put(c);
            } else {
                // A space, not a deletion, keeps the neighbours apart: "a,b" must give "a b", not
                // "ab".
                writer.put_ascii(' ');
            }
        }
        writer.finish();
    }
    // 4. Collapse, then trim.
    return std::string(trim(collapse_whitespace(classified)));
}

std::string normalize_indonesian_plain(std::string_view text) {
    // NFKC composes a letter with its mark where it can, so "e" and U+0301 become the single
    // letter "é"; left apart, the mark would cut the token in the loop below.
    const std::string folded = fold_case(normalize_with(&icu::Normalizer2::getNFKCInstance, text));
    // Each maximal run of non-word characters becomes one space.
    std::string runs;
    {
        Utf8Writer writer(runs, folded.size());
        // Set while the last thing written is a separator's space, so a run writes just one. "(a),
        // b!" gives " a b ", and the trim at the end removes the outer two.
        bool in_run = false;
        for (std::size_t pos = 0; pos < folded.size();) {
            const char32_t c = next_code_point(folded, pos);
            if (is_word_character(c)) {
                writer.put(c);
                in_run = false;
            } else if (!in_run) {
                writer.put_ascii(' ');
                in_run = true;
            }
        }
        writer.finish();
    }
    return std::string(trim(runs));
}

} // namespace tavrilo::detail
