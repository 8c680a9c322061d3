/*
 * Formats search hits as CSV wholly in memory, then hands the finished bytes to
 * replace_file_contents, so the target is not touched until formatting is done. HEADER and
 * append_record each spell out the column order, so a column changed in one must change in the
 * other.
 */
#include "export/csv_export.h"

#include "base/number_text.h"
#include "export/csv_fields.h"
#include "search/search_hit.h"

#include <string_view>

namespace tavrilo {

namespace {

constexpr std::string_view HEADER =
    "surah_index,surah_name,ayah,hit_arab,hit_indonesia,arabic,translation_id";

void append_record(std::string& out, const SearchHit& hit) {
    const AyaRecord& record = *hit.record;
    append_decimal(out, record.sura_index);
    out += ',';
    append_csv_text(out, record.sura_name);
    out += ',';
    append_decimal(out, record.aya_index);
    out += ',';
    append_decimal(out, hit.arabic_count);
    out += ',';
    append_decimal(out, hit.indonesia_count);
    out += ',';
    // Free text goes through append_csv_text, which turns a"b into "a""b"; the decimal counts need
    // no quoting.
    append_csv_text(out, record.arabic);
    out += ',';
    append_csv_text(out, record.translation);
    out += CSV_RECORD_END;
}

} // namespace

void append_hits_csv(std::string& out, const HitList& hits) {
    std::size_t estimate = CSV_BYTE_ORDER_MARK.size() + HEADER.size() + CSV_RECORD_END.size();
    for (const SearchHit& hit : hits) {
        estimate += 64 + hit.record->sura_name.size() + hit.record->arabic.size() +
                    hit.record->translation.size();
    }
    // Counts what out already holds, since the CSV is appended. Doubled quotes can exceed the
    // estimate, and the string then just grows.
    out.reserve(out.size() + estimate);

    out += CSV_BYTE_ORDER_MARK;
    out += HEADER;
    out += CSV_RECORD_END;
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
