/*
 * Walks the verse list once for the chooser entries and the translation count, and a second time
 * for the sura names if the numbering is standard.
 */
#include "search_window/app/records_summary.h"

#include "base/whitespace.h"
#include "search/hit_texts.h"
#include "search_window/texts/utf8_qstring.h"
#include "verse_data/standard_numbering.h"

#include <unordered_set>

namespace tavrilo {

RecordsSummary summarize(const RecordList& records) {
    RecordsSummary summary;
    std::unordered_set<std::int64_t> seen;
    for (const AyaRecord& record : records) {
        // insert() yields true only for a number not met before, so a sura of seven verses gives
        // one entry, named by its first verse.
        if (seen.insert(record.sura_index).second) {
            summary.sura_entries.append(
                {to_qstring(sura_entry(record.sura_index, record.sura_name)), record.sura_index});
        }
        if (!is_blank(record.translation)) {
            ++summary.translated;
        }
    }
    summary.standard_numbering = has_standard_numbering(records);
    if (summary.standard_numbering) {
        for (const AyaRecord& record : records) {
            if (record.aya_index == 1) {
                summary.standard_sura_names.push_back(record.sura_name);
            }
        }
    }
    return summary;
}

} // namespace tavrilo
