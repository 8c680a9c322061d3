/*
 * Appends spread counts to a string as CSV, by sura or by juz. Both tables begin through
 * append_header and finish each record through append_counts, so their count columns keep the same
 * order. What the string already holds is left in place.
 */
#include "export/spread_csv.h"

#include "base/number_text.h"
#include "export/csv_fields.h"
#include "verse_data/standard_numbering.h"

#include <string_view>

namespace tavrilo {

namespace {

// Ends the record, so the caller must have written the other fields and the comma after them.
void append_counts(std::string& out, const SpreadCounts& counts) {
    append_decimal(out, counts.verses);
    out += ',';
    append_decimal(out, counts.arabic);
    out += ',';
    append_decimal(out, counts.indonesia);
    out += CSV_RECORD_END;
}

void append_header(std::string& out, std::string_view header) {
    out += CSV_BYTE_ORDER_MARK;
    out += header;
    out += CSV_RECORD_END;
}

} // namespace

void append_sura_spread_csv(std::string& out, const std::vector<SuraSpread>& spread,
                            bool standard_numbering) {
    append_header(out, "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia");
    for (const SuraSpread& entry : spread) {
        append_decimal(out, entry.sura_index);
        out += ',';
        append_csv_text(out, entry.sura_name);
        out += ',';
        // A null sura leaves the field empty, but its comma is still written below, so the later
        // columns keep their places.
        if (const StandardSura* sura = standard_sura(entry.sura_index);
            standard_numbering && sura != nullptr) {
            out += sura_kind_name(sura->kind);
        }
        out += ',';
        append_counts(out, entry.counts);
    }
}

void append_juz_spread_csv(std::string& out, const std::vector<JuzSpread>& spread) {
    append_header(out, "juz,ayat,hit_arab,hit_indonesia");
    for (const JuzSpread& entry : spread) {
        append_decimal(out, entry.juz);
        out += ',';
        append_counts(out, entry.counts);
    }
}

} // namespace tavrilo
