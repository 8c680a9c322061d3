#include "text_matching/marked_form.h"

#include "base/utf8_reading.h"
#include "text_matching/code_point_table.h"
#include "text_matching/deciding_marks.h"
#include "text_matching/traced_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace tavrilo::detail {

namespace {

bool is_alef_seat_mark(char32_t mark) {
    return mark >= U'\u0653' && mark <= U'\u0655';
}

// Writes the form without tracing it: the same calls as TracedWriter.
class PlainWriter final {
public:
    PlainWriter(std::string& out, std::size_t expected)
        : out(out) {
        out.clear();
        out.reserve(expected);
    }

    void keep(char32_t c, SourceRange /*from*/) {
        if (space_pending) {
            out.push_back(' ');
            space_pending = false;
        }
        std::array<std::uint8_t, 4> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes.data(), length, c);
        out.append(reinterpret_cast<const char*>(bytes.data()), length);
        in_token = true;
    }

    void cut(SourceRange /*from*/) {
        if (in_token) {
            space_pending = true;
            in_token = false;
        }
    }

private:
    std::string& out;
    bool in_token = false;
    bool space_pending = false;
};

// A letter or number with the deciding marks that stand on it, until the
// next character that is not a mark closes it.
struct Unit {
    bool open = false;
    bool letter = false; // a number carries no marks
    char32_t base = 0;
    SourceRange from;
    MarkSet marks = 0;
    std::array<char32_t, 12> kept{}; // in the order met
    std::size_t kept_count = 0;
    bool cut_after = false; // a spacing or enclosing mark stood on it
    SourceRange cut_from;
};

template <typename Writer> class MarkedFormBuilder final {
public:
    explicit MarkedFormBuilder(Writer& writer)
        : writer(writer)
        , table(CodePointTable::instance()) {}

    // One code point of the source text, at `from`.
    void feed(char32_t c, SourceRange from) {
        std::uint8_t flags = table.flags(c);
        if (after_tatweel) {
            if ((flags & NONSPACING_MARK) != 0) {
                return; // written on the tatweel, gone with it
            }
            after_tatweel = false;
        }
        if ((flags & ARABIC_MAPPED) != 0) {
            c = arabic_replacement(c);
            if (c == 0) {
                after_tatweel = true;
                return;
            }
            flags = table.flags(c);
        }
        if ((flags & DECOMPOSES) == 0) {
            step(c, from);
            return;
        }
        icu::UnicodeString pieces;
        nfd().getDecomposition(static_cast<UChar32>(c), pieces);
        for (std::int32_t i = 0; i < pieces.length(); i = pieces.moveIndex32(i, 1)) {
            step(static_cast<char32_t>(pieces.char32At(i)), from);
        }
    }

    void finish() { flush(); }

private:
    void step(char32_t c, SourceRange from) {
        const std::uint8_t flags = table.flags(c);
        if ((flags & ALPHANUMERIC) != 0) {
            flush();
            unit.open = true;
            unit.letter = (flags & LETTER) != 0;
            unit.base = c;
            unit.from = from;
            return;
        }
        if ((flags & NONSPACING_MARK) == 0) {
            // A spacing or enclosing mark is not kept, so it separates; the
            // marks after it still stand on the letter before it. Anything
            // else ends the letter.
            const bool mark = (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
            if (!mark || !unit.open) {
                flush();
                writer.cut(from);
            } else if (!unit.cut_after) {
                unit.cut_after = true;
                unit.cut_from = from;
            }
            return;
        }
        if (!unit.open) {
            return;
        }
        const char32_t mark = deciding_mark(c);
        if (mark == 0 || !unit.letter || (unit.base == U'\u0627' && is_alef_seat_mark(mark))) {
            return;
        }
        unit.from.end = std::max(unit.from.end, from.end);
        if ((unit.marks & mark_bit(mark)) == 0) {
            unit.marks = static_cast<MarkSet>(unit.marks | mark_bit(mark));
            unit.kept[unit.kept_count++] = mark;
        }
    }

    void flush() {
        if (!unit.open) {
            return;
        }
        // Canonical order: by combining class, marks of one class as met
        // (an insertion sort, stable, of the few marks of one letter).
        const auto begin = unit.kept.begin();
        const auto end = begin + static_cast<std::ptrdiff_t>(unit.kept_count);
        for (auto next = begin + 1; next < end; ++next) {
            const char32_t mark = *next;
            const std::uint8_t order = u_getCombiningClass(static_cast<UChar32>(mark));
            auto at = next;
            for (; at != begin && u_getCombiningClass(static_cast<UChar32>(*(at - 1))) > order;
                 --at) {
                *at = *(at - 1);
            }
            *at = mark;
        }
        // Origins never go back, also where one source code point gave
        // several units.
        const SourceRange from{std::max(unit.from.begin, last.begin),
                               std::max(unit.from.end, last.end)};
        last = from;
        writer.keep(unit.base, from);
        for (auto mark = begin; mark != end; ++mark) {
            writer.keep(*mark, from);
        }
        if (unit.cut_after) {
            // After the letter's last kept mark, which may stand after it.
            last = {std::max(unit.cut_from.begin, last.begin),
                    std::max(unit.cut_from.end, last.end)};
            writer.cut(last);
        }
        // Only what the next unit reads before it sets it.
        unit.open = false;
        unit.marks = 0;
        unit.kept_count = 0;
        unit.cut_after = false;
    }

    Writer& writer;
    const CodePointTable& table;
    Unit unit;
    SourceRange last;
    bool after_tatweel = false;
};

template <typename Writer> void build(std::string_view text, Writer& writer) {
    MarkedFormBuilder<Writer> builder(writer);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t begin = pos;
        const char32_t c = next_code_point(text, pos);
        builder.feed(c, {begin, pos});
    }
    builder.finish();
}

} // namespace

void normalize_arabic_marked_into(std::string_view text, std::string& out) {
    PlainWriter writer(out, text.size());
    build(text, writer);
}

TracedForm trace_arabic_marked(std::string_view text) {
    TracedForm out;
    TracedWriter writer(out);
    build(text, writer);
    return out;
}

} // namespace tavrilo::detail
