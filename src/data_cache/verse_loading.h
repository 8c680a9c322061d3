#pragma once

#include "data_cache/cache_folder.h"
#include "data_cache/cache_format.h"
#include "data_cache/cache_key.h"
#include "search/verse_forms.h"
#include "verse_data/aya_record.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The name of the cache made for the bundled data file when the program is
// built; it lies beside the data file.
inline constexpr std::string_view PREBUILT_CACHE_FILENAME = "quran-uthmani-id.cache";

// Where a load looks for caches: the prebuilt ones, tried in order, and the
// user's cache folder, which a load that read the data file also writes.
struct CachePlaces {
    std::vector<std::filesystem::path> prebuilt;
    std::optional<std::filesystem::path> folder;
};

// The prebuilt cache in each of the places the data file is looked for, and
// the user's cache folder.
[[nodiscard]] CachePlaces default_cache_places();

// When a load that read the data file writes the cache.
enum class CacheStoring {
    before_return, // at the end of load_verses
    by_caller,     // when the caller calls store_in_cache
};

// The verses of one data file, with their normal forms.
struct LoadedVerses {
    SharedRecords records;
    std::shared_ptr<const VerseForms> forms; // also verse_forms_of(records)
    bool from_cache = false;
    // Records with their numbers and sura names only (verse_numbers_from_cache):
    // never written to a cache.
    bool numbers_only = false;
    // The key of the bytes loaded, and the folder store_in_cache writes to.
    std::optional<CacheKey> key;
    std::optional<std::filesystem::path> folder;
    // The cache they came from, for its optional sections.
    std::shared_ptr<const OpenCache> cache;
};

// Loads a data file as load_quran_xml does, with the same failures and the
// same LoadCancelled, but takes the records and their normal forms from a
// cache made from the same bytes by the same program where there is one:
// a prebuilt one, or one in the user's cache folder. A cache that is
// missing, of other bytes or damaged in any way is passed over, and the
// file is read instead; the result never depends on the cache.
// Of the caches that are sound, the first that holds every optional
// section in `wanted` (cache_format.h) is taken, else the first.
[[nodiscard]] LoadedVerses load_verses(const std::filesystem::path& path,
                                       const std::stop_token& stop = {},
                                       CacheStoring storing = CacheStoring::before_return,
                                       const CachePlaces& places = default_cache_places(),
                                       std::span<const std::uint32_t> wanted = {});

// The first cache among `places` made from the bytes the file at `path`
// holds now, with a sound table (its sections are checked as they are
// read); null when there is none.
[[nodiscard]] std::shared_ptr<const OpenCache>
open_verse_cache(const std::filesystem::path& path,
                 const CachePlaces& places = default_cache_places());

// A form that must come from a cache and cannot be read from it.
class UnreadableForm : public std::runtime_error {
public:
    UnreadableForm()
        : std::runtime_error("bentuk normal tidak terbaca dari cache") {}
};

// The verses of `cache` with their numbers and sura names only, every text
// left empty, and their normal forms read from it when first needed: all
// that the suggestions read from the same cache's index look at. Since no
// form can be made from these records, one the cache cannot give throws
// UnreadableForm. Nothing when the records cannot be read.
[[nodiscard]] std::optional<LoadedVerses>
verse_numbers_from_cache(const std::shared_ptr<const OpenCache>& cache);

// The entry of the optional section `tag` in the cache `loaded` came from;
// null when it came from none or that holds no such section.
[[nodiscard]] const SectionEntry* optional_section_entry(const LoadedVerses& loaded,
                                                         std::uint32_t tag);

// The optional section `tag` of the cache `loaded` came from, read and
// checked now; nothing when it has none or it is damaged.
[[nodiscard]] std::optional<std::string> cached_section(const LoadedVerses& loaded,
                                                        std::uint32_t tag);

// After a load that read the data file: makes every normal form a cache
// holds and writes the cache, with the optional sections `added`, so that
// the next load of the same bytes reads it. After a load from a cache it
// writes only when `added` holds something: then the user's cache of these
// bytes holds the optional sections it had and `added` (which win). Never
// fails: a folder that takes no file costs the next load its speed and
// nothing else. A stop asked for through `stop` ends it before the next
// form, with LoadCancelled.
void store_in_cache(const LoadedVerses& loaded, const std::stop_token& stop = {},
                    const OptionalSections& added = {});

} // namespace tavrilo
