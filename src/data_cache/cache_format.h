#pragma once

#include "data_cache/body_reader.h"
#include "data_cache/cache_key.h"
#include "search/verse_forms.h"
#include "verse_data/aya_record.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrilo {

// A cache file, every number little-endian so that it reads the same on any
// machine:
//   header   CACHE_HEADER_SIZE bytes: a magic number, the format version,
//            the rest of the key, and the length and XXH3 hash of the table
//   table    the number of sections, then for each its tag, offset, length
//            and XXH3 hash, the tags rising
//   sections one after the other from the end of the table to the end of
//            the file, each as ByteWriter wrote it
// Each section is checked against its hash when it is read, so a reader
// reads only the sections it needs. Every cache holds the five below; one
// from FIRST_OPTIONAL_SECTION up is read only by whoever asks for it.
enum class CacheSection : std::uint32_t {
    records = 1,              // their number, then each record's six fields in order
    arabic_without_marks = 2, // each form: the end of each verse's form, then the text
    arabic_with_marks = 3,
    indonesian = 4,
    verse_numbers = 5, // their number, then each record's sura index, sura name and verse index
};
inline constexpr std::uint32_t FIRST_OPTIONAL_SECTION = 100;

inline constexpr std::size_t CACHE_HEADER_SIZE = 56;

// Optional sections by tag.
using OptionalSections = std::map<std::uint32_t, std::string>;

// One entry of the table.
struct SectionEntry {
    std::uint32_t tag = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t hash = 0;
};

// What the header and the table of a cache say, checked against the file.
struct CacheIndex {
    CacheKey key;
    std::vector<SectionEntry> sections; // rising tags, one after the other
    [[nodiscard]] const SectionEntry* find(std::uint32_t tag) const;
    [[nodiscard]] const SectionEntry* find(CacheSection tag) const {
        return find(static_cast<std::uint32_t>(tag));
    }
};

// The cache file of `records` and their forms (all three are made here if
// they were not yet), with `optional` sections after them; nothing when a
// form is longer than the layout allows (4 GiB).
[[nodiscard]] std::optional<std::string> encode_cache(const CacheKey& key,
                                                      const RecordList& records,
                                                      const VerseForms& forms,
                                                      const OptionalSections& optional = {});

// The file of `sections` (tag and bytes, rising tags) under `key`.
[[nodiscard]] std::string
seal_cache(const CacheKey& key, const std::vector<std::pair<std::uint32_t, std::string>>& sections);

// The file of a `table` as it stands, followed by `rest`, under `key`: the
// header gives the table's length and hash, whatever it holds.
[[nodiscard]] std::string seal_cache_table(const CacheKey& key, std::string_view table,
                                           std::string_view rest);

// The header and table of `bytes`, when the header names `expected` and the
// table is whole, its hash right, and its sections lie one after the other
// from the end of the table to the end of the bytes; nothing otherwise.
[[nodiscard]] std::optional<CacheIndex> read_cache_index(const CacheBytes& bytes,
                                                         const CacheKey& expected);

// The key a cache header at the start of `bytes` names, or nothing when it
// is no header of this layout (too short, another magic or version).
[[nodiscard]] std::optional<CacheKey> cache_key_in(const CacheBytes& bytes);

// One record of a records section as it lies in what was read of it; the
// views last only until the next record is read.
struct RecordView {
    std::int64_t sura_index = 0;
    std::string_view sura_name;
    std::int64_t aya_index = 0;
    std::string_view arabic;
    std::string_view translation;
    std::string_view bismillah;

    [[nodiscard]] AyaRecord copy() const {
        return {sura_index,          std::string(sura_name),   aya_index,
                std::string(arabic), std::string(translation), std::string(bismillah)};
    }
};
using RecordCountSink = std::function<void(std::size_t count)>;
using RecordSink = std::function<void(const RecordView& record)>;
using FormSink = std::function<void(std::string_view form)>;

// The records section read through a small buffer: first their number to
// `count_sink`, then each record in order to `sink`, nothing of it kept.
// Its number, or nothing when anything in the section is wrong; the hash
// is checked at the end, so a caller that gets nothing throws away what it
// was handed.
[[nodiscard]] std::optional<std::size_t> stream_records_section(const CacheBytes& bytes,
                                                                const SectionEntry& entry,
                                                                const RecordCountSink& count_sink,
                                                                const RecordSink& sink);

// A form section read the same way: each verse's form in order to `sink`.
// Their number, or nothing when anything in the section is wrong.
[[nodiscard]] std::optional<std::size_t>
stream_form_section(const CacheBytes& bytes, const SectionEntry& entry, const FormSink& sink);

// Sections of `bytes` with entries from its index: read, checked against
// their hash and length and decoded, or nothing when anything in them is
// wrong. `verses` is the number of records the forms must cover.
[[nodiscard]] std::optional<RecordList> read_records_section(const CacheBytes& bytes,
                                                             const SectionEntry& entry);
// The records of a verse numbers section: their numbers and sura names,
// every text empty.
[[nodiscard]] std::optional<RecordList> read_verse_numbers_section(const CacheBytes& bytes,
                                                                   const SectionEntry& entry);
[[nodiscard]] std::optional<VerseFormColumn>
read_form_section(const CacheBytes& bytes, const SectionEntry& entry, std::size_t verses);
[[nodiscard]] std::optional<std::string> read_raw_section(const CacheBytes& bytes,
                                                          const SectionEntry& entry);

// Every section a cache must hold, and the optional ones of the tags in
// `wanted` that it holds, all read and checked.
struct CacheContents {
    RecordList records;
    VerseFormColumn arabic_without_marks;
    VerseFormColumn arabic_with_marks;
    VerseFormColumn indonesian;
    OptionalSections optional_sections;
};

// A whole cache file in memory made under `expected`, read and checked
// through; nothing when anything in it is wrong.
[[nodiscard]] std::optional<CacheContents> decode_cache(std::string_view file,
                                                        const CacheKey& expected,
                                                        std::span<const std::uint32_t> wanted = {});

// A block in memory as cache bytes.
class BlockBytes final : public CacheBytes {
public:
    explicit BlockBytes(std::string_view block)
        : block_(block) {}
    [[nodiscard]] std::uint64_t size() const override { return block_.size(); }
    [[nodiscard]] std::size_t read_at(std::uint64_t offset, char* out,
                                      std::size_t size) const override;

private:
    std::string_view block_;
};

} // namespace tavrilo
