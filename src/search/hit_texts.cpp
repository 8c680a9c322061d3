#include "search/hit_texts.h"

#include "base/number_text.h"
#include "base/utf8_reading.h"

#include <algorithm>
#include <limits>
#include <unicode/utf8.h>

namespace tavrilo {

namespace {

constexpr std::size_t PREVIEW_LIMIT = 160;
constexpr std::string_view ELLIPSIS = "...";

// The length in bytes of the first `count` code points of `text`, or of the
// whole text when it is shorter; a malformed sequence counts as one.
std::size_t prefix_bytes(std::string_view text, std::size_t count) {
    // Most translations begin in ASCII, one byte a code point: those bytes
    // need no decoding.
    const std::size_t limit = std::min(text.size(), count);
    std::size_t ascii = 0;
    while (ascii < limit && static_cast<unsigned char>(text[ascii]) < 0x80) {
        ++ascii;
    }
    if (ascii == limit) {
        return limit;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    auto offset = static_cast<std::int32_t>(ascii);
    U8_FWD_N(bytes, offset, length, static_cast<std::int32_t>(count - ascii));
    return static_cast<std::size_t>(offset);
}

std::string grouped(std::size_t count) {
    return format_grouped(static_cast<std::int64_t>(count));
}

} // namespace

std::string translation_preview(std::string_view translation) {
    std::string preview;
    append_translation_preview(preview, translation);
    return preview;
}

void append_translation_preview(std::string& out, std::string_view translation) {
    // Only what is shown is copied: a line break is one byte and one code
    // point, so the cut falls at the same place before and after it is
    // replaced.
    const bool shortened = prefix_bytes(translation, PREVIEW_LIMIT) < translation.size();
    const std::size_t start = out.size();
    out.append(shortened ? translation.substr(
                               0, prefix_bytes(translation, PREVIEW_LIMIT - ELLIPSIS.size()))
                         : translation);
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\n', ' ');
    if (shortened) {
        out += ELLIPSIS;
    }
}

std::size_t translation_preview_width(std::string_view translation) {
    // A shortened preview holds the first PREVIEW_LIMIT - 3 code points and
    // the three dots.
    if (prefix_bytes(translation, PREVIEW_LIMIT) < translation.size()) {
        return PREVIEW_LIMIT;
    }
    return code_point_count(translation);
}

std::vector<TextSpan> preview_spans(std::string_view translation,
                                    const std::vector<TextSpan>& spans) {
    const bool shortened = prefix_bytes(translation, PREVIEW_LIMIT) < translation.size();
    const std::size_t shown =
        shortened ? PREVIEW_LIMIT - ELLIPSIS.size() : std::numeric_limits<std::size_t>::max();
    std::vector<TextSpan> inside;
    for (const TextSpan& span : spans) {
        if (span.start < shown) {
            inside.push_back({span.start, std::min(span.end, shown)});
        }
    }
    return inside;
}

std::string sura_entry(std::int64_t sura_index, std::string_view sura_name) {
    std::string entry = std::to_string(sura_index) + ". ";
    entry += sura_name;
    return entry;
}

std::string search_statistics(std::string_view raw_query, const HitList& hits) {
    std::size_t arabic = 0;
    std::size_t indonesian = 0;
    for (const SearchHit& hit : hits) {
        arabic += hit.arabic_count;
        indonesian += hit.indonesia_count;
    }
    std::string line = "Hasil \"";
    line += raw_query;
    line += "\": " + grouped(hits.size()) + " ayat cocok | " + grouped(arabic) +
            " kemunculan Arab | " + grouped(indonesian) + " kemunculan Indonesia | total " +
            grouped(arabic + indonesian) + " kemunculan";
    return line;
}

std::string juz_without_sura_text(int juz, std::string_view sura_name) {
    return "Juz " + std::to_string(juz) + " tidak memuat Surah " + std::string(sura_name) + '.';
}

} // namespace tavrilo
