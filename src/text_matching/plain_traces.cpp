#include "text_matching/plain_traces.h"

#include "base/utf8_reading.h"
#include "text_matching/code_point_table.h"
#include "text_matching/marked_form.h"
#include "text_matching/traced_writer.h"

#include <optional>
#include <stdexcept>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/edits.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

namespace tavrilo::detail {

namespace {

// A text between two steps, with the source range of each of its bytes.
using TracedText = TracedForm;

icu::StringPiece piece(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

void check(UErrorCode status) {
    if (U_FAILURE(status)) {
        // Only a broken ICU installation gets here.
        throw std::runtime_error(u_errorName(status));
    }
}

// The source range of the code point at [begin, end) of a traced text.
SourceRange origin_of(const TracedText& text, std::size_t begin, std::size_t end) {
    return {text.origins[begin].begin, text.origins[end - 1].end};
}

void put(TracedText& out, char32_t c, SourceRange from) {
    std::uint8_t bytes[4];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    out.text.append(reinterpret_cast<const char*>(bytes), length);
    out.origins.insert(out.origins.end(), length, from);
}

// What a mapping of read_source gives for a code point it deletes.
constexpr char32_t DELETED = 0x110000;

// The source text with each code point mapped by `map` and each ill-formed
// sequence read as U+FFFD, every byte traced to its place.
template <typename Map> TracedText read_source(std::string_view text, Map map) {
    TracedText out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = pos;
        const char32_t c = map(next_code_point(text, pos));
        if (c != DELETED) {
            put(out, c, {begin, pos});
        }
    }
    return out;
}

char32_t by_arabic_char_map(char32_t c) {
    const char32_t replacement = arabic_replacement(c);
    return replacement == 0 && c != 0 ? DELETED : replacement;
}

// Where the starters (canonical combining class 0) of one change of a
// decomposition came from. Decomposing never reorders starters, so the
// starters of the change's output are, in order, those of the decompositions
// of its input code points one after another: each starter can be traced to
// its own code point. Only the marks that canonical reordering moved stay
// traced to the whole change. Without this, a letter would take on the marks
// that a deleted tatweel carried after it, once the table has put them side
// by side ("à" tatweel fatha: the "a" of NFD came from "à" alone).
class StarterOwners final {
public:
    StarterOwners(const icu::Normalizer2& decomposition, const TracedText& input, std::size_t begin,
                  std::size_t end) {
        for (std::size_t pos = begin; pos < end;) {
            const std::size_t start = pos;
            const char32_t c = next_code_point(input.text, pos);
            icu::UnicodeString pieces;
            if (!decomposition.getDecomposition(static_cast<UChar32>(c), pieces)) {
                pieces = icu::UnicodeString(static_cast<UChar32>(c));
            }
            for (std::int32_t i = 0; i < pieces.length(); i = pieces.moveIndex32(i, 1)) {
                if (u_getCombiningClass(pieces.char32At(i)) == 0) {
                    owners.push_back(origin_of(input, start, pos));
                }
            }
        }
    }

    // The origin of the next starter, or nothing once they are used up.
    [[nodiscard]] std::optional<SourceRange> next() {
        if (used == owners.size()) {
            return std::nullopt;
        }
        return owners[used++];
    }

private:
    std::vector<SourceRange> owners;
    std::size_t used = 0;
};

// Traces `output`, which a step made from `input` and described in `edits`:
// an unchanged byte comes from its own place, a changed one from the whole
// of what its change replaced, except for the starters of a decomposition
// (`decomposition` given), which come from their own code points.
TracedText follow_edits(const TracedText& input, std::string output, const icu::Edits& edits,
                        const icu::Normalizer2* decomposition) {
    TracedText out;
    out.origins.reserve(output.size());
    UErrorCode status = U_ZERO_ERROR;
    for (icu::Edits::Iterator edit = edits.getFineIterator(); edit.next(status);) {
        const auto source = static_cast<std::size_t>(edit.sourceIndex());
        const auto old_length = static_cast<std::size_t>(edit.oldLength());
        const auto destination = static_cast<std::size_t>(edit.destinationIndex());
        const auto new_length = static_cast<std::size_t>(edit.newLength());
        if (source + old_length > input.origins.size() ||
            destination + new_length > output.size()) {
            throw std::logic_error("ICU edits beyond their texts");
        }
        if (!edit.hasChange()) {
            out.origins.insert(out.origins.end(), input.origins.begin() + source,
                               input.origins.begin() + source + old_length);
            continue;
        }
        if (old_length == 0) {
            const std::size_t at = source == 0 ? 0 : input.origins[source - 1].end;
            out.origins.insert(out.origins.end(), new_length, SourceRange{at, at});
            continue;
        }
        const SourceRange whole = origin_of(input, source, source + old_length);
        if (decomposition == nullptr) {
            out.origins.insert(out.origins.end(), new_length, whole);
            continue;
        }
        StarterOwners owners(*decomposition, input, source, source + old_length);
        for (std::size_t pos = destination; pos < destination + new_length;) {
            const std::size_t start = pos;
            const char32_t c = next_code_point(output, pos);
            std::optional<SourceRange> own;
            if (u_getCombiningClass(static_cast<UChar32>(c)) == 0) {
                own = owners.next();
            }
            out.origins.insert(out.origins.end(), pos - start, own.value_or(whole));
        }
    }
    check(status);
    if (out.origins.size() != output.size()) {
        throw std::logic_error("ICU edits do not cover their output");
    }
    out.text = std::move(output);
    return out;
}

using Normalizer2Getter = const icu::Normalizer2* (*)(UErrorCode&);

// `decomposes`: the normaliser only decomposes (NFD), so its starters can be
// traced one by one.
TracedText normalize_traced(Normalizer2Getter getter, const TracedText& input, bool decomposes) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = getter(status);
    check(status);
    std::string output;
    icu::StringByteSink<std::string> sink(&output, static_cast<std::int32_t>(input.text.size()));
    icu::Edits edits;
    normalizer->normalizeUTF8(0, piece(input.text), sink, &edits, status);
    check(status);
    return follow_edits(input, std::move(output), edits, decomposes ? normalizer : nullptr);
}

TracedText fold_case_traced(const TracedText& input) {
    UErrorCode status = U_ZERO_ERROR;
    std::string output;
    icu::StringByteSink<std::string> sink(&output, static_cast<std::int32_t>(input.text.size()));
    icu::Edits edits;
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, piece(input.text), sink, &edits, status);
    check(status);
    return follow_edits(input, std::move(output), edits, nullptr);
}

TracedText without_nonspacing_marks(const TracedText& input) {
    TracedText out;
    for (std::size_t pos = 0; pos < input.text.size();) {
        const std::size_t begin = pos;
        const char32_t c = next_code_point(input.text, pos);
        if (u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK) {
            out.text.append(input.text, begin, pos - begin);
            out.origins.insert(out.origins.end(), input.origins.begin() + begin,
                               input.origins.begin() + pos);
        }
    }
    return out;
}

bool is_alphanumeric(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// The last step of both forms: the code points that `kept` accepts make the
// tokens, every other one separates them.
template <typename Kept> TracedForm tokens_of(const TracedText& input, Kept kept) {
    TracedForm out;
    TracedWriter writer(out);
    for (std::size_t pos = 0; pos < input.text.size();) {
        const std::size_t begin = pos;
        const char32_t c = next_code_point(input.text, pos);
        const SourceRange from = origin_of(input, begin, pos);
        if (kept(c)) {
            writer.keep(c, from);
        } else {
            writer.cut(from);
        }
    }
    return out;
}

} // namespace

TracedForm trace_arabic_plain(std::string_view text, bool ignore_marks) {
    if (!ignore_marks) {
        return trace_arabic_marked(text);
    }
    const TracedText mapped = without_nonspacing_marks(normalize_traced(
        &icu::Normalizer2::getNFDInstance, read_source(text, by_arabic_char_map), true));
    return tokens_of(mapped, is_alphanumeric);
}

TracedForm trace_indonesian_plain(std::string_view text) {
    const TracedText source = read_source(text, [](char32_t c) { return c; });
    const TracedText folded =
        fold_case_traced(normalize_traced(&icu::Normalizer2::getNFKCInstance, source, false));
    return tokens_of(folded, [](char32_t c) { return c == U'_' || is_alphanumeric(c); });
}

} // namespace tavrilo::detail
