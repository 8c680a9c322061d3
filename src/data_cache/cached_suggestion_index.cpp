#include "data_cache/cached_suggestion_index.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "data_cache/index_parts.h"
#include "data_cache/kept_bytes.h"
#include "suggest/index/index_block.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrilo {

namespace {

// The optional section `tag` of the cache `loaded` came from, read and
// checked against its hash as cached_section reads it, into bytes of its
// own; nothing when there is none or it is damaged.
std::shared_ptr<const KeptBytes> kept_section(const LoadedVerses& loaded, std::uint32_t tag) {
    const SectionEntry* const entry = optional_section_entry(loaded, tag);
    if (entry == nullptr) {
        return nullptr;
    }
    return read_kept(*loaded.cache->bytes, entry->offset, entry->length, entry->hash);
}

// The limits an index block of `loaded` is checked against: those of the
// records' texts, unless these were left out.
std::optional<TokenLimits> token_limits(const LoadedVerses& loaded) {
    if (!loaded.numbers_only) {
        return std::nullopt;
    }
    return cached_token_limits(*loaded.cache, loaded.records->size());
}

} // namespace

std::string suggestion_index_section(const SuggestionIndex& index) {
    ByteWriter writer;
    write_suggestion_index(index, writer);
    return writer.take();
}

OptionalSections suggestion_index_sections(const SuggestionIndex& index) {
    std::string section = suggestion_index_section(index);
    std::string parts = index_parts_section(section, index);
    return {{SUGGESTION_INDEX_SECTION, std::move(section)},
            {SUGGESTION_INDEX_PARTS_SECTION, std::move(parts)}};
}

std::optional<std::string> encode_cache_with_index(const CacheKey& key,
                                                   const SharedRecords& records) {
    return encode_cache(key, *records, *verse_forms_of(records),
                        suggestion_index_sections(SuggestionIndex(records)));
}

std::shared_ptr<const SuggestionIndex> cached_suggestion_index(const LoadedVerses& loaded) {
    if (const std::shared_ptr<const KeptBytes> section =
            kept_section(loaded, SUGGESTION_INDEX_SECTION)) {
        try {
            // The index views the section where it lies, and keeps it.
            return read_suggestion_index(loaded.records, section, section->view(),
                                         token_limits(loaded));
        } catch (const DamagedBlock&) {
            // Sound by its hash yet no index of these records.
        }
    }
    return nullptr;
}

std::shared_ptr<const SuggestionIndex>
suggestion_index_from_cache(const std::shared_ptr<const OpenCache>& cache) {
    return index_in_parts(cache);
}

std::shared_ptr<const SuggestionIndex> suggestion_index_of(const LoadedVerses& loaded,
                                                           OptionalSections* to_store) {
    if (auto cached = cached_suggestion_index(loaded)) {
        return cached;
    }
    // None, or a damaged one: made afresh, and written over; never from
    // records whose texts were left out.
    if (loaded.numbers_only) {
        throw UnreadableForm();
    }
    auto index = std::make_shared<const SuggestionIndex>(loaded.records);
    if (to_store != nullptr) {
        for (auto& [tag, bytes] : suggestion_index_sections(*index)) {
            (*to_store)[tag] = std::move(bytes);
        }
    }
    return index;
}

} // namespace tavrilo
