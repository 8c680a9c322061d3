#include "export/csv_export.h"

#include "search/search_hit.h"

#include <array>
#include <charconv>
#include <string_view>

namespace tavrilo {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view HEADER =
    "surah_index,surah_name,ayah,hit_arab,hit_indonesia,arabic,translation_id";
constexpr std::string_view RECORD_END = "\r\n";

// The four characters that force quotes are ASCII, and no byte of a
// multi-byte UTF-8 sequence is ASCII, so the bytes can be scanned directly.
constexpr std::string_view NEEDS_QUOTES = ",\"\r\n";

void append_text(std::string& out, std::string_view text) {
    if (text.find_first_of(NEEDS_QUOTES) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

template <typename Integer> void append_number(std::string& out, Integer value) {
    std::array<char, 24> digits{};
    auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

void append_record(std::string& out, const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    append_number(out, record.sura_index);
    out += ',';
    append_text(out, record.sura_name);
    out += ',';
    append_number(out, record.aya_index);
    out += ',';
    append_number(out, hit.arabic_count);
    out += ',';
    append_number(out, hit.indonesia_count);
    out += ',';
    append_text(out, record.arabic);
    out += ',';
    append_text(out, record.translation);
    out += RECORD_END;
}

} // namespace

void append_hits_csv(std::string& out, const HitList& hits) {
    std::size_t estimate = BYTE_ORDER_MARK.size() + HEADER.size() + RECORD_END.size();
    for (const SearchHit& hit : hits) {
        estimate += 64 + hit.record->sura_name.size() + hit.record->arabic.size() +
                    hit.record->translation.size();
    }
    out.reserve(out.size() + estimate);

    out += BYTE_ORDER_MARK;
    out += HEADER;
    out += RECORD_END;
    for (const SearchHit& hit : hits) {
        append_record(out, hit);
    }
}

std::vector<std::string> save_hits_csv(const std::filesystem::path& path, const HitList& hits,
                                       SaveTarget allowed) {
    std::string bytes;
    append_hits_csv(bytes, hits);
    return replace_file_contents(path, bytes, allowed);
}

} // namespace tavrilo
