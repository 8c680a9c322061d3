#pragma once

#include "data_cache/body_reader.h"
#include "data_cache/cache_key.h"
#include "search/verse_forms.h"
#include "verse_data/aya_record.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrilo {

// A cache file: a header of CACHE_HEADER_SIZE bytes (a magic number, the
// whole key, the body's length and its XXH3 hash), then the body, a run of
// sections, each a 32-bit tag and its bytes behind their length, the tags
// rising. Every number is little-endian, so a file reads the same on any
// machine. Every cache holds the four sections below; the reader passes
// over a section from FIRST_OPTIONAL_SECTION up unless it is asked for.
enum class CacheSection : std::uint32_t {
    records = 1,              // every record, its six fields in order
    arabic_without_marks = 2, // the forms, each the ends of the verses' forms and their text
    arabic_with_marks = 3,
    indonesian = 4,
};
inline constexpr std::uint32_t FIRST_OPTIONAL_SECTION = 100;

inline constexpr std::size_t CACHE_HEADER_SIZE = 56;

// Optional sections by tag.
using OptionalSections = std::map<std::uint32_t, std::string>;

struct CacheContents {
    RecordList records;
    VerseForms::Made forms;
    OptionalSections optional_sections; // those asked for that the file holds
};

// The cache file of `records` and their forms (all three are made here if
// they were not yet), with `optional` sections after them; nothing when a
// form is longer than the layout allows (4 GiB).
[[nodiscard]] std::optional<std::string> encode_cache(const CacheKey& key,
                                                      const RecordList& records,
                                                      const VerseForms& forms,
                                                      const OptionalSections& optional = {});

// The file for a `body` of sections under `key`: the header, then the body.
[[nodiscard]] std::string seal_cache(const CacheKey& key, std::string_view body);

// What the header of a cache file says.
struct CacheHeader {
    CacheKey key;
    std::uint64_t body_size = 0;
    std::uint64_t body_hash = 0;
};

// The header at the start of `file` (its first CACHE_HEADER_SIZE bytes
// suffice), or nothing when it is no header of this layout: too short,
// another magic number or another format version.
[[nodiscard]] std::optional<CacheHeader> cache_header_in(std::string_view file);

// The contents of the body that `source` gives and `header` describes, with
// the optional sections of the tags in `wanted`; nothing when anything in it
// is wrong: every count, length and end in it is checked before it is used,
// and nothing is given unless the hash of the whole body is the header's.
[[nodiscard]] std::optional<CacheContents>
decode_cache_body(ByteSource& source, const CacheHeader& header,
                  std::span<const std::uint32_t> wanted = {});

// The same for a whole cache `file` in memory made under `expected`.
[[nodiscard]] std::optional<CacheContents> decode_cache(std::string_view file,
                                                        const CacheKey& expected,
                                                        std::span<const std::uint32_t> wanted = {});

} // namespace tavrilo
