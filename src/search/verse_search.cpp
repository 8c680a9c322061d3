#include "search/verse_search.h"

#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"

#include <string>

namespace tavrilo {

SearchSides sides_for_field(std::string_view field) {
    if (field == "Semua") {
        return {true, true};
    }
    if (field == "Arab") {
        return {true, false};
    }
    if (field == "Indonesia") {
        return {false, true};
    }
    return {false, false};
}

HitList find_hits(const SharedRecords& records, const SearchSettings& settings) {
    HitList hits;
    if (!records) {
        return hits;
    }
    const std::string query_arabic = normalize_arabic(settings.raw_query, settings.ignore_marks);
    const std::string query_indonesian = normalize_indonesian(settings.raw_query);
    // A side whose query normal form is empty counts nothing.
    const bool read_arabic = settings.sides.arabic && !query_arabic.empty();
    const bool read_indonesian = settings.sides.indonesian && !query_indonesian.empty();
    if (!read_arabic && !read_indonesian) {
        return hits;
    }
    // With the marks kept, the query's letters are compared with their marks.
    const MarkedNeedle marked_query(settings.ignore_marks ? std::string_view() : query_arabic);
    std::string arabic;
    std::string indonesian;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const AyaRecord& record = (*records)[i];
        if (settings.sura_filter && record.sura_index != *settings.sura_filter) {
            continue;
        }
        std::size_t arabic_count = 0;
        std::size_t indonesia_count = 0;
        if (read_arabic) {
            normalize_arabic_into(record.arabic, settings.ignore_marks, arabic);
            arabic_count = settings.ignore_marks
                               ? count_in_normal_forms(arabic, query_arabic, settings.whole_word)
                               : count_with_marks(arabic, marked_query, settings.whole_word);
        }
        if (read_indonesian) {
            normalize_indonesian_into(record.translation, indonesian);
            indonesia_count =
                count_in_normal_forms(indonesian, query_indonesian, settings.whole_word);
        }
        if (arabic_count > 0 || indonesia_count > 0) {
            hits.push_back({share_record(records, i), arabic_count, indonesia_count});
        }
    }
    return hits;
}

} // namespace tavrilo
