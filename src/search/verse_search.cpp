/*
 * Counts a query's occurrences verse by verse and keeps the verses that have some. find_hits walks
 * the whole list and find_hits_in only the given positions; both first check that there is
 * something to read, then build one VerseCounter. It picks the columns of prepared forms once, so
 * the loop only looks up entries by position. Each side is counted by word families when the query
 * has them, otherwise by arabic_occurrences or indonesian_occurrences.
 */
#include "search/verse_search.h"

#include "search/verse_forms.h"
#include "text_matching/marked_units.h"
#include "text_matching/occurrences.h"
#include "word_forms/family_count.h"

#include <optional>

namespace tavrilo {

namespace {

// Counts one query in the verses of one load, by their position.
class VerseCounter final {
public:
    VerseCounter(const SharedRecords& records, const SearchQuery& query)
        : records(records)
        , query(query)
        , forms(verse_forms_of(records))
        , arabic(query.reads_arabic() ? &forms->arabic(query.ignore_marks()) : nullptr)
        , indonesian(query.reads_indonesian() ? &forms->indonesian() : nullptr) {
        // In word-forms mode each side's families, made ready once, and the
        // families of the verses' tokens, made once for the load.
        if (const WordFamilies* families = query.word_families()) {
            // Both sequences are made even when the query reads one side only, but the token
            // columns are fetched just for the sides read. add_if_hit tests the column pointer
            // first, so a token pointer left null is not followed.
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
    }

    // Appends the verse at `i` to `hits` when the filter admits it and it
    // holds at least one occurrence.
    void add_if_hit(std::size_t i, HitList& hits) const {
        // The filter goes first, so that a verse it refuses costs no counting.
        if (!query.filter().admits((*records)[i])) {
            return;
        }
        std::size_t arabic_count = 0;
        std::size_t indonesia_count = 0;
        if (arabic != nullptr) {
            arabic_count = arabic_families ? arabic_families->count(arabic_tokens->at(i))
                                           : arabic_occurrences(query, arabic->at(i));
        }
        if (indonesian != nullptr) {
            indonesia_count = indonesian_families
                                  ? indonesian_families->count(indonesian_tokens->at(i))
                                  : indonesian_occurrences(query, indonesian->at(i));
        }
        // One side is enough: counts of 0 and 2 make a hit that carries both numbers.
        if (arabic_count > 0 || indonesia_count > 0) {
            hits.push_back({share_record(records, i), arabic_count, indonesia_count});
        }
    }

private:
    // Held by reference, so a counter must not outlive the records and the query it was made from.
    const SharedRecords& records;
    const SearchQuery& query;
    // Must stay declared before the two columns: members are initialised in this order, and the
    // column pointers are obtained through it. A null column marks a side the query does not read.
    std::shared_ptr<const VerseForms> forms;
    const VerseFormColumn* arabic;
    const VerseFormColumn* indonesian;
    std::optional<FamilySequence> arabic_families;
    std::optional<FamilySequence> indonesian_families;
    const VerseFamilyColumn* arabic_tokens = nullptr;
    const VerseFamilyColumn* indonesian_tokens = nullptr;
};

bool reads_anything(const SharedRecords& records, const SearchQuery& query) {
    return records && (query.reads_arabic() || query.reads_indonesian());
}

} // namespace

std::size_t arabic_occurrences(const SearchQuery& query, std::string_view form) {
    return query.ignore_marks()
               ? count_in_normal_forms(form, query.arabic_form(), query.whole_word())
               : count_with_marks(form, query.marked_arabic(), query.whole_word());
}

std::size_t indonesian_occurrences(const SearchQuery& query, std::string_view form) {
    return count_in_normal_forms(form, query.indonesian_form(), query.whole_word());
}

HitList find_hits(const SharedRecords& records, const SearchQuery& query) {
    HitList hits;
    if (!reads_anything(records, query)) {
        return hits;
    }
    const VerseCounter counter(records, query);
    for (std::size_t i = 0; i < records->size(); ++i) {
        counter.add_if_hit(i, hits);
    }
    return hits;
}

HitList find_hits_in(const SharedRecords& records, const SearchQuery& query,
                     std::span<const std::uint32_t> positions) {
    HitList hits;
    if (!reads_anything(records, query)) {
        return hits;
    }
    const VerseCounter counter(records, query);
    for (const std::uint32_t i : positions) {
        // A position past the end is skipped. Order and repeats are kept as given, so a position
        // listed twice would give its verse twice.
        if (i < records->size()) {
            counter.add_if_hit(i, hits);
        }
    }
    return hits;
}

} // namespace tavrilo
