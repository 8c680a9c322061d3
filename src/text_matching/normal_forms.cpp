#include "text_matching/normal_forms.h"

#include "base/utf8_reading.h"
#include "text_matching/code_point_table.h"
#include "text_matching/marked_form.h"
#include "text_matching/plain_forms.h"
#include "text_matching/token_steps.h"
#include "text_matching/utf8_writers.h"

#include <array>
#include <cstdint>
#include <cstring>

// The Arabic normal form with marks ignored and the Indonesian one in one
// pass over the text, without the intermediate texts of the plain
// composition (plain_forms.cpp); the Arabic form with marks kept has a way
// of its own (marked_form.h). Every code point below U+0800 is one
// precomputed step (token_steps.h); the others, and those whose step is
// slow, go through the general path, which reads the Unicode properties
// from a table (code_point_table.h). NFD is reduced to the canonical
// decompositions of the code points that have one: the marks it would
// reorder are dropped anyway. NFKC is reduced to a check that the text is
// already in that form. A text that needs more takes the plain way.

namespace tavrilo {

namespace {

using detail::TokenForm;

// False, part way, for a text that has to take the plain way. One instance
// for each form, so that each has branch history of its own when a search
// alternates between the two sides.
template <TokenForm form> bool write_tokens(std::string_view text, std::string& out) {
    const detail::TokenSteps& steps = detail::token_steps(form);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    detail::TokenWriter writer(out, size);
    char* end = writer.end;
    unsigned in_token = writer.in_token;
    const auto apply = [&](const detail::TokenStep& step) {
        std::memcpy(end, step.bytes.data(), 2);
        end += step.length + (step.cut & in_token);
        in_token = (in_token & step.hold) | step.word;
    };
    for (std::size_t pos = 0; pos < size;) {
        unsigned lead = bytes[pos];
        if (lead < 0x80) {
            // A run of ASCII: the position moves by one without waiting
            // for the byte it reads.
            do {
                apply(steps[lead]);
            } while (++pos < size && (lead = bytes[pos]) < 0x80);
            continue;
        }
        const unsigned trail = pos + 1 < size ? bytes[pos + 1] : 0;
        const bool pair = lead - 0xC2 < 0x1E && (trail ^ 0x80) < 0x40;
        const detail::TokenStep& step =
            steps[pair ? ((lead & 0x1F) << 6) | (trail & 0x3F) : detail::SLOW_STEP];
        if (step.slow == 0) [[likely]] {
            apply(step);
            pos += 2;
            continue;
        }
        writer.end = end;
        writer.in_token = in_token;
        const char32_t c = detail::next_code_point(text, pos);
        writer.make_room(size - pos + 32);
        detail::CodePointPieces pieces;
        if (!detail::code_point_pieces(c, form, pieces)) {
            return false;
        }
        for (std::size_t i = 0; i < pieces.size; ++i) {
            if (pieces.kept[i]) {
                writer.keep(pieces.code_points[i]);
            } else {
                writer.cut();
            }
        }
        end = writer.end;
        in_token = writer.in_token;
    }
    writer.end = end;
    writer.in_token = in_token;
    writer.finish();
    return true;
}

} // namespace

std::string strip_marks(std::string_view text) {
    using detail::CodePointTable;
    const CodePointTable& table = CodePointTable::instance();
    std::string out;
    detail::Utf8Writer writer(out, text.size());
    std::array<char32_t, 4> scratch{};
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = detail::next_code_point(text, pos);
        const std::uint8_t flags = table.flags(c);
        if ((flags & detail::NFD_FULL_PATH) != 0) {
            return detail::strip_marks_plain(text);
        }
        if ((flags & detail::DECOMPOSES) != 0) {
            for (const char32_t piece : table.decomposition_without_marks(c, scratch)) {
                writer.put(piece);
            }
        } else if ((flags & detail::NONSPACING_MARK) == 0) {
            writer.put(c);
        }
    }
    writer.finish();
    return out;
}

void normalize_arabic_into(std::string_view text, bool ignore_marks, std::string& out) {
    if (!ignore_marks) {
        detail::normalize_arabic_marked_into(text, out);
        return;
    }
    if (!write_tokens<TokenForm::arabic_without_marks>(text, out)) {
        out = detail::normalize_arabic_plain(text, true);
    }
}

void normalize_indonesian_into(std::string_view text, std::string& out) {
    if (!write_tokens<TokenForm::indonesian>(text, out)) {
        out = detail::normalize_indonesian_plain(text);
    }
}

std::string normalize_arabic(std::string_view text, bool ignore_marks) {
    std::string out;
    normalize_arabic_into(text, ignore_marks, out);
    return out;
}

std::string normalize_indonesian(std::string_view text) {
    std::string out;
    normalize_indonesian_into(text, out);
    return out;
}

} // namespace tavrilo
