#pragma once

#include "data_cache/cache_format.h"
#include "data_cache/verse_loading.h"
#include "suggest/index/suggestion_index.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tavrilo {

// The optional cache section that holds the suggestion index of the records.
inline constexpr std::uint32_t SUGGESTION_INDEX_SECTION = FIRST_OPTIONAL_SECTION;
// The optional section that lists the parts of that one (index_parts.h).
inline constexpr std::uint32_t SUGGESTION_INDEX_PARTS_SECTION = FIRST_OPTIONAL_SECTION + 1;

// The suggestion index of `loaded` as the cache it came from holds it, never
// built: null when that holds none, or one that is damaged or of other
// records.
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
cached_suggestion_index(const LoadedVerses& loaded);

// The suggestion index `cache` holds, for the suggestions of one query,
// which most often need neither the other script's side nor the verses'
// numbers: each side and the numbers are read when first asked for, and
// throw UnreadableForm or DamagedBlock where they cannot be. Null where the
// cache lists no sound parts of its index (cached_suggestion_index then
// reads it whole).
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
suggestion_index_from_cache(const std::shared_ptr<const OpenCache>& cache);

// The suggestion index of `loaded`: read from the cache it came from when
// that holds a sound one, else built from its records. A built index is
// also written as a section into `to_store` (when given), for the caller to
// hand to store_in_cache, so that the next process reads it, with the
// section that lists its parts.
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
suggestion_index_of(const LoadedVerses& loaded, OptionalSections* to_store = nullptr);

// The whole cache of `records` under `key`: every form and the suggestion
// index, as the cache made at build time holds them.
[[nodiscard]] std::optional<std::string> encode_cache_with_index(const CacheKey& key,
                                                                 const SharedRecords& records);

// The section of an index, as suggestion_index_of reads it.
[[nodiscard]] std::string suggestion_index_section(const SuggestionIndex& index);

// The section of `index` and the one that lists its parts.
[[nodiscard]] OptionalSections suggestion_index_sections(const SuggestionIndex& index);

} // namespace tavrilo
