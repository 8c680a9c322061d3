/*
 * Answers a search in two passes over an open cache. The form columns the query reads are first
 * turned into one count per verse; then the records are streamed and matched to those counts by
 * position alone. The counts have to come first, since they decide how much room is reserved and
 * which records are copied. An unreadable section, or columns and records of different lengths,
 * gives no result rather than a partial one.
 */
#include "data_cache/cache_search.h"

#include "data_cache/cache_format.h"
#include "search/verse_search.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tavrilo {

namespace {

// The count of the query in each verse's form of the section `tag`, in
// order; nothing when the section is damaged.
template <typename Count>
std::optional<std::vector<std::size_t>> counts_in(const OpenCache& cache, CacheSection tag,
                                                  Count count) {
    const SectionEntry* entry = cache.index.find(tag);
    if (entry == nullptr) {
        return std::nullopt;
    }
    std::vector<std::size_t> counts;
    if (!stream_form_section(*cache.bytes, *entry,
                             [&](std::string_view form) { counts.push_back(count(form)); })) {
        return std::nullopt;
    }
    return counts;
}

} // namespace

std::optional<HitList> search_in_cache(const OpenCache& cache, const SearchQuery& query) {
    if (query.mode() == MatchMode::word_forms) {
        return std::nullopt;
    }
    // An empty list is an answer here, whereas nullopt would send the caller off to load the data.
    if (!query.reads_arabic() && !query.reads_indonesian()) {
        return HitList{};
    }
    std::optional<std::vector<std::size_t>> arabic;
    if (query.reads_arabic()) {
        arabic =
            counts_in(cache,
                      query.ignore_marks() ? CacheSection::arabic_without_marks
                                           : CacheSection::arabic_with_marks,
                      [&query](std::string_view form) { return arabic_occurrences(query, form); });
        if (!arabic) {
            return std::nullopt;
        }
    }
    std::optional<std::vector<std::size_t>> indonesian;
    if (query.reads_indonesian()) {
        indonesian = counts_in(cache, CacheSection::indonesian, [&query](std::string_view form) {
            return indonesian_occurrences(query, form);
        });
        if (!indonesian) {
            return std::nullopt;
        }
    }

    // The records of the verses hit, and their counts.
    const SectionEntry* records_entry = cache.index.find(CacheSection::records);
    if (records_entry == nullptr) {
        return std::nullopt;
    }
    auto kept = std::make_shared<RecordList>();
    std::vector<std::pair<std::size_t, std::size_t>> kept_counts;
    bool same_verses = true;
    std::size_t position = 0;
    // Must run before the first record: keep_if_hit indexes the count columns without a bounds
    // check and relies on same_verses. A column the query does not read is left out of the
    // comparison.
    const auto check_count = [&](std::size_t verses) {
        same_verses =
            (!arabic || arabic->size() == verses) && (!indonesian || indonesian->size() == verses);
        if (!same_verses) {
            return;
        }
        // Room for every verse with a count, of which the filter may drop some.
        std::size_t counted = 0;
        // Adds one per verse, however many occurrences it has: Arabic counts 2, 0, 1 with
        // Indonesian counts 0, 0, 3 make 2.
        for (std::size_t i = 0; i < verses; ++i) {
            counted += (arabic && (*arabic)[i] > 0) || (indonesian && (*indonesian)[i] > 0);
        }
        kept->reserve(counted);
        kept_counts.reserve(counted);
    };
    const auto keep_if_hit = [&](const RecordView& record) {
        if (!same_verses) {
            return;
        }
        const std::size_t arabic_count = arabic ? (*arabic)[position] : 0;
        const std::size_t indonesia_count = indonesian ? (*indonesian)[position] : 0;
        // Moves on for a record that is not kept too, or the next one would be given the wrong
        // verse's counts.
        ++position;
        if ((arabic_count > 0 || indonesia_count > 0) &&
            query.filter().admits(record.sura_index, record.aya_index)) {
            kept->push_back(record.copy());
            kept_counts.emplace_back(arabic_count, indonesia_count);
        }
    };
    // The callbacks return nothing, so a mismatch in length only shows in the flag, tested once
    // the stream is over.
    if (!stream_records_section(*cache.bytes, *records_entry, check_count, keep_if_hit) ||
        !same_verses) {
        return std::nullopt;
    }

    const SharedRecords records = std::move(kept);
    HitList hits;
    hits.reserve(records->size());
    // Records and counts were pushed in pairs, so one index serves both.
    for (std::size_t i = 0; i < records->size(); ++i) {
        hits.push_back({share_record(records, i), kept_counts[i].first, kept_counts[i].second});
    }
    return hits;
}

} // namespace tavrilo
