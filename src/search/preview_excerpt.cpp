#include "search/preview_excerpt.h"

#include "base/utf8_reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unicode/utf8.h>

namespace tavrilo {

namespace {

constexpr std::string_view ELLIPSIS = "...";

// The translation as the preview cuts it: code points, with line feeds
// turned into spaces (both one byte, so the offsets stay those of the
// stored text). A malformed byte counts as one code point, as ICU reads it.
class PreviewText final {
public:
    PreviewText(std::string_view translation, const std::vector<TextSpan>& spans)
        : text(translation)
        , spans(spans) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto length = static_cast<std::int32_t>(text.size());
        std::int32_t offset = 0;
        while (offset < length) {
            offsets.push_back(static_cast<std::size_t>(offset));
            U8_FWD_1(bytes, offset, length);
        }
        offsets.push_back(text.size());
    }

    [[nodiscard]] std::size_t length() const { return offsets.size() - 1; }

    [[nodiscard]] bool is_space(std::size_t at) const {
        const char c = text[offsets[at]];
        return c == ' ' || c == '\t' || c == '\r';
    }

    // Code points [begin, end) with their "..." and the spans inside them.
    [[nodiscard]] PreviewExcerpt excerpt(std::size_t begin, std::size_t end) const {
        PreviewExcerpt shown;
        const std::size_t lead = begin > 0 ? ELLIPSIS.size() : 0;
        if (lead > 0) {
            shown.text = ELLIPSIS;
        }
        shown.text.append(text, offsets[begin], offsets[end] - offsets[begin]);
        if (end < length()) {
            shown.text += ELLIPSIS;
        }
        for (const TextSpan& span : spans) {
            const std::size_t from = std::max(span.start, begin);
            const std::size_t to = std::min(span.end, end);
            if (from < to) {
                shown.spans.push_back({from - begin + lead, to - begin + lead});
            }
        }
        return shown;
    }

    // Where the words begin and end: a word is a run of code points other
    // than space, tab and carriage return.
    [[nodiscard]] std::vector<std::size_t> word_starts() const {
        std::vector<std::size_t> starts;
        for (std::size_t at = 0; at < length(); ++at) {
            if (!is_space(at) && (at == 0 || is_space(at - 1))) {
                starts.push_back(at);
            }
        }
        return starts;
    }
    [[nodiscard]] std::vector<std::size_t> word_ends() const {
        std::vector<std::size_t> ends;
        for (std::size_t at = 1; at <= length(); ++at) {
            if (!is_space(at - 1) && (at == length() || is_space(at))) {
                ends.push_back(at);
            }
        }
        return ends;
    }

private:
    std::string text;
    const std::vector<TextSpan>& spans;
    std::vector<std::size_t> offsets;
};

// The greatest x in [low, high] for which `holds` is true, where it holds
// up to some point and not after it; none when it does not hold at `low`.
template <typename Holds>
std::optional<std::size_t> greatest(std::size_t low, std::size_t high, const Holds& holds) {
    if (low > high || !holds(low)) {
        return std::nullopt;
    }
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (holds(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace

PreviewExcerpt preview_excerpt(std::string_view translation, const std::vector<TextSpan>& spans,
                               const ExcerptFits& fits) {
    const PreviewText text(translation, spans);
    const std::size_t length = text.length();
    const auto fits_stretch = [&](std::size_t begin, std::size_t end) {
        return fits(text.excerpt(begin, end));
    };
    if (length == 0 || fits_stretch(0, length)) {
        return text.excerpt(0, length);
    }
    // A stretch that does not fit in whole words is cut inside one, from
    // `begin` on.
    const auto cut_inside = [&](std::size_t begin) {
        const std::size_t end = greatest(begin + 1, length - 1, [&](std::size_t to) {
                                    return fits_stretch(begin, to);
                                }).value_or(begin + 1);
        return text.excerpt(begin, end);
    };
    const std::vector<std::size_t> starts = text.word_starts();
    const std::vector<std::size_t> ends = text.word_ends();
    const auto first = std::min_element(
        spans.begin(), spans.end(),
        [](const TextSpan& left, const TextSpan& right) { return left.start < right.start; });
    if (first == spans.end() || first->start >= length) {
        if (ends.empty()) {
            return cut_inside(0);
        }
        const std::optional<std::size_t> words = greatest(
            0, ends.size() - 1, [&](std::size_t word) { return fits_stretch(0, ends[word]); });
        return words ? text.excerpt(0, ends[*words]) : cut_inside(0);
    }

    // The stretch from the word of the match's start to the word of its
    // end, with `context` more words on each side where the text has them.
    const std::size_t start = first->start;
    const std::size_t stop = std::clamp(first->end, start + 1, length);
    const auto first_start = std::upper_bound(starts.begin(), starts.end(), start);
    const auto starts_before = static_cast<std::size_t>(first_start - starts.begin());
    const auto first_end = std::lower_bound(ends.begin(), ends.end(), stop);
    const auto ends_before = static_cast<std::size_t>(first_end - ends.begin());
    const auto begin_with = [&](std::size_t context) -> std::size_t {
        if (starts_before == 0) {
            return 0;
        }
        return context < starts_before ? starts[starts_before - 1 - context] : 0;
    };
    const auto end_with = [&](std::size_t context) -> std::size_t {
        return ends_before + context < ends.size() ? ends[ends_before + context] : length;
    };
    const std::size_t most = std::max(starts_before, ends.size() - ends_before);
    const std::optional<std::size_t> context = greatest(0, most, [&](std::size_t words) {
        return fits_stretch(begin_with(words), end_with(words));
    });
    if (!context) {
        // The match's words alone are wider than the room.
        return cut_inside(start);
    }
    std::size_t begin = begin_with(*context);
    std::size_t end = end_with(*context);
    // One side ran out of words: the room left goes to the other.
    if (begin == 0) {
        end = end_with(greatest(*context, most, [&](std::size_t words) {
                           return fits_stretch(0, end_with(words));
                       }).value_or(*context));
    } else if (end == length) {
        begin = begin_with(greatest(*context, most, [&](std::size_t words) {
                               return fits_stretch(begin_with(words), length);
                           }).value_or(*context));
    }
    return text.excerpt(begin, end);
}

PreviewExcerpt preview_excerpt(std::string_view translation, const std::vector<TextSpan>& spans,
                               std::size_t room) {
    return preview_excerpt(translation, spans, [room](const PreviewExcerpt& shown) {
        return code_point_count(shown.text) <= room;
    });
}

} // namespace tavrilo
