#pragma once

#include "data_cache/verse_loading.h"
#include "suggest/index/index_block.h"
#include "suggest/index/suggestion_index.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrilo {

// The section that lists the parts of the suggestion index section: so that
// a process reads the part of the index it asks for, and not the side of
// the other script. It holds the length and hash of the index section it
// lists (a section written over since lists nothing), the hash of the
// index's frame (index_block.h), and for each side its length, its hash and
// the bytes of its tokens:
//   u64 index length, u64 index hash, u64 frame hash,
//   then per side (Arabic first) u64 length, u64 hash, the bytes as a text
[[nodiscard]] std::string index_parts_section(std::string_view index_section,
                                              const SuggestionIndex& index);

// The limits an index block of `verses` records of `cache` is checked
// against where the records' texts were left out: measured by the forms the
// cache holds of them, which the index's tokens are made from, and no
// shorter than the forms' text.
[[nodiscard]] TokenLimits cached_token_limits(const OpenCache& cache, std::size_t verses);

// The suggestion index of `cache` read in parts: the frame now, each side
// when first asked for, every part checked against the hash the parts
// section gives, and the verses' numbers read from the cache when first
// asked for; null where the cache holds no sound parts section of its index
// section. A side or numbers that cannot be read then throw UnreadableForm,
// or DamagedBlock for bytes that hold no side or numbers of other verses.
[[nodiscard]] std::shared_ptr<const SuggestionIndex>
index_in_parts(const std::shared_ptr<const OpenCache>& cache);

} // namespace tavrilo
