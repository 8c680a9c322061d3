#include "search/verse_search.h"

#include "search/verse_forms.h"
#include "text_matching/marked_units.h"
#include "text_matching/occurrences.h"
#include "word_forms/family_count.h"

#include <optional>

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
    const WordFamilies* families = query.word_families();
    if (!read_arabic && !read_indonesian) {
        return hits;
    }
    const std::shared_ptr<const VerseForms> forms = verse_forms_of(records);
    const VerseFormColumn* arabic = read_arabic ? &forms->arabic(query.ignore_marks()) : nullptr;
    const VerseFormColumn* indonesian = read_indonesian ? &forms->indonesian() : nullptr;
    // In word-forms mode each side's families, made ready once.
    // and the families of the verses' tokens, made once for the load.
    std::optional<FamilySequence> arabic_families;
    std::optional<FamilySequence> indonesian_families;
    const VerseFamilyColumn* arabic_tokens = nullptr;
    const VerseFamilyColumn* indonesian_tokens = nullptr;
    if (families != nullptr) {
        arabic_families.emplace(query.arabic_families(), families->arabic());
        indonesian_families.emplace(query.indonesian_families(), families->indonesian());
        if (arabic != nullptr) {
            arabic_tokens =
                &forms->arabic_families(query.shared_word_families(), query.ignore_marks());
        }
        if (indonesian != nullptr) {
            indonesian_tokens = &forms->indonesian_families(query.shared_word_families());
        }
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        const AyaRecord& record = (*records)[i];
        if (!query.filter().admits(record)) {
            continue;
        }
        std::size_t arabic_count = 0;
        std::size_t indonesia_count = 0;
        if (arabic != nullptr) {
            const std::string_view form = arabic->at(i);
            arabic_count = arabic_families ? arabic_families->count(arabic_tokens->at(i))
                           : query.ignore_marks()
                               ? count_in_normal_forms(form, query_arabic, whole_word)
                               : count_with_marks(form, query.marked_arabic(), whole_word);
        }
        if (indonesian != nullptr) {
            const std::string_view form = indonesian->at(i);
            indonesia_count = indonesian_families
                                  ? indonesian_families->count(indonesian_tokens->at(i))
                                  : count_in_normal_forms(form, query_indonesian, whole_word);
        }
        if (arabic_count > 0 || indonesia_count > 0) {
            hits.push_back({share_record(records, i), arabic_count, indonesia_count});
        }
    }
    return hits;
}

} // namespace tavrilo
