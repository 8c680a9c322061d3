#include "data_cache/cached_suggestion_index.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "suggest/index/index_block.h"

#include <memory>
#include <optional>
#include <string>

namespace tavrilo {

std::string suggestion_index_section(const SuggestionIndex& index) {
    ByteWriter writer;
    write_suggestion_index(index, writer);
    return writer.take();
}

std::optional<std::string> encode_cache_with_index(const CacheKey& key,
                                                   const SharedRecords& records) {
    return encode_cache(
        key, *records, *verse_forms_of(records),
        {{SUGGESTION_INDEX_SECTION, suggestion_index_section(SuggestionIndex(records))}});
}

std::shared_ptr<const SuggestionIndex> suggestion_index_of(const LoadedVerses& loaded,
                                                           OptionalSections* to_store) {
    if (std::optional<std::string> section = cached_section(loaded, SUGGESTION_INDEX_SECTION)) {
        try {
            // The index views the section where it lies, and keeps it.
            const auto kept = std::make_shared<const std::string>(std::move(*section));
            return read_suggestion_index(loaded.records, kept, *kept);
        } catch (const DamagedBlock&) {
            // Sound by its hash yet no index of these records: made afresh
            // below, and written over.
        }
    }
    auto index = std::make_shared<const SuggestionIndex>(loaded.records);
    if (to_store != nullptr) {
        (*to_store)[SUGGESTION_INDEX_SECTION] = suggestion_index_section(*index);
    }
    return index;
}

} // namespace tavrilo
