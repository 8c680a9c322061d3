#include "search/verse_search.h"

#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"
#include "word_forms/family_count.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrilo {

HitList find_hits(const SharedRecords& records, const SearchQuery& query) {
    HitList hits;
    if (!records) {
        return hits;
    }
    const std::string& query_arabic = query.arabic_form();
    const std::string& query_indonesian = query.indonesian_form();
    const bool read_arabic = query.reads_arabic();
    const bool read_indonesian = query.reads_indonesian();
    const bool whole_word = query.whole_word();
    const WordFamilies* forms = query.word_families();
    if (!read_arabic && !read_indonesian) {
        return hits;
    }
    // In word-forms mode each side's families, made ready once.
    std::optional<FamilySequence> arabic_forms;
    std::optional<FamilySequence> indonesian_forms;
    if (forms != nullptr) {
        arabic_forms.emplace(query.arabic_families(), forms->arabic());
        indonesian_forms.emplace(query.indonesian_families(), forms->indonesian());
    }
    std::string arabic;
    std::string indonesian;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const AyaRecord& record = (*records)[i];
        if (!query.filter().admits(record)) {
            continue;
        }
        std::size_t arabic_count = 0;
        std::size_t indonesia_count = 0;
        if (read_arabic) {
            normalize_arabic_into(record.arabic, query.ignore_marks(), arabic);
            arabic_count = arabic_forms ? arabic_forms->count(arabic)
                           : query.ignore_marks()
                               ? count_in_normal_forms(arabic, query_arabic, whole_word)
                               : count_with_marks(arabic, query.marked_arabic(), whole_word);
        }
        if (read_indonesian) {
            normalize_indonesian_into(record.translation, indonesian);
            indonesia_count = indonesian_forms
                                  ? indonesian_forms->count(indonesian)
                                  : count_in_normal_forms(indonesian, query_indonesian, whole_word);
        }
        if (arabic_count > 0 || indonesia_count > 0) {
            hits.push_back({share_record(records, i), arabic_count, indonesia_count});
        }
    }
    return hits;
}

} // namespace tavrilo
