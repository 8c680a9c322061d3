/*
 * Finds verses by their place in a loaded list: the index of a record from its address, the index
 * a signed step away, and a sura as hits with zero counts. A place outside the list comes back as
 * an empty optional, which the caller must test before indexing.
 */
#include "search/verse_reading.h"

#include <functional>

namespace tavrilo {

std::optional<std::size_t> record_position(const SharedRecords& records, const AyaRecord* record) {
    if (!records || records->empty() || record == nullptr) {
        return std::nullopt;
    }
    // std::less gives a total order over pointers, also into other lists.
    const AyaRecord* first = records->data();
    const AyaRecord* end = first + records->size();
    if (std::less<>()(record, first) || !std::less<>()(record, end)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(record - first);
}

std::optional<std::size_t> verse_beside(const RecordList& records, std::size_t position,
                                        std::int64_t step) {
    // Signed, so that a step of -1 from position 0 gives -1 and is refused instead of wrapping
    // round to a huge index.
    const auto target = static_cast<std::int64_t>(position) + step;
    if (position >= records.size() || target < 0 ||
        target >= static_cast<std::int64_t>(records.size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(target);
}

// The list must not be null: unlike record_position, this reads its size at once.
HitList sura_verses(const SharedRecords& records, std::int64_t sura_index) {
    HitList verses;
    for (std::size_t position = 0; position < records->size(); ++position) {
        if ((*records)[position].sura_index == sura_index) {
            verses.push_back({share_record(records, position), 0, 0});
        }
    }
    return verses;
}

} // namespace tavrilo
