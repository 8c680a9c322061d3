#include "data_cache/verse_loading.h"

#include "data_cache/cache_folder.h"
#include "data_cache/cache_format.h"
#include "verse_data/quran_xml.h"
#include "verse_data/resource_lookup.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tavrilo {

namespace {

void check_stop(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw LoadCancelled();
    }
}

// The verses of an open cache, their records read by `read` (nothing when
// it cannot read them) and their forms read from the cache when first
// needed. Of records with their numbers only, no form can be made: one the
// cache cannot give throws UnreadableForm.
template <typename Read>
std::optional<LoadedVerses> cached_verses(const std::shared_ptr<const OpenCache>& open,
                                          CacheSection records_tag, Read read, bool numbers_only) {
    const OpenCache& cache = *open;
    std::optional<RecordList> records = read(*cache.bytes, *cache.index.find(records_tag));
    if (!records) {
        return std::nullopt;
    }
    LoadedVerses loaded;
    loaded.records = std::make_shared<const RecordList>(std::move(*records));
    loaded.from_cache = true;
    loaded.numbers_only = numbers_only;
    loaded.key = cache.index.key;
    loaded.cache = open;
    const std::size_t verses = loaded.records->size();
    // Each holds the open file until its form has been read.
    const auto form = [&](CacheSection tag) -> VerseForms::FormSource {
        return [bytes = cache.bytes, section = *cache.index.find(tag), verses, numbers_only] {
            std::optional<VerseFormColumn> column = read_form_section(*bytes, section, verses);
            if (!column && numbers_only) {
                throw UnreadableForm();
            }
            return column;
        };
    };
    loaded.forms = verse_forms_of(loaded.records, {form(CacheSection::arabic_without_marks),
                                                   form(CacheSection::arabic_with_marks),
                                                   form(CacheSection::indonesian)});
    return loaded;
}

// The verses of an open cache with their records; nothing when those cannot
// be read.
std::optional<LoadedVerses> from_cache(const std::shared_ptr<const OpenCache>& open) {
    return cached_verses(open, CacheSection::records, read_records_section, false);
}

// The caches a load of the bytes of `key` may take, in order.
std::vector<std::filesystem::path> cache_files(const CacheKey& key, const CachePlaces& places) {
    std::vector<std::filesystem::path> files = places.prebuilt;
    if (places.folder) {
        files.push_back(*places.folder / cache_file_name(key));
    }
    return files;
}

// Marks a cache of the user's folder as used now, so that it is the last to
// go when the folder is trimmed.
void note_use(const std::filesystem::path& file, const CachePlaces& places) {
    if (places.folder && file.parent_path() == *places.folder) {
        touch_cache_file(file);
    }
}

[[nodiscard]] bool holds_all(const CacheIndex& index, std::span<const std::uint32_t> wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&index](std::uint32_t tag) { return index.find(tag) != nullptr; });
}

} // namespace

CachePlaces default_cache_places() {
    return {resource_candidates(PREBUILT_CACHE_FILENAME), user_cache_folder()};
}

LoadedVerses load_verses(const std::filesystem::path& path, const std::stop_token& stop,
                         CacheStoring storing, const CachePlaces& places,
                         std::span<const std::uint32_t> wanted) {
    check_stop(stop);
    if (const std::optional<CacheKey> key = key_of_file(path, stop)) {
        check_stop(stop);
        std::optional<LoadedVerses> first;
        for (const std::filesystem::path& file : cache_files(*key, places)) {
            std::optional<OpenCache> cache = open_cache_file(file, *key);
            if (!cache || (first && !holds_all(cache->index, wanted))) {
                continue;
            }
            const bool complete = holds_all(cache->index, wanted);
            std::optional<LoadedVerses> loaded =
                from_cache(std::make_shared<const OpenCache>(std::move(*cache)));
            if (!loaded) {
                continue;
            }
            loaded->folder = places.folder;
            note_use(file, places);
            if (complete) {
                return std::move(*loaded);
            }
            first = std::move(loaded);
        }
        if (first) {
            return std::move(*first);
        }
    }

    // The key of what the parser read, which the file may have changed to
    // since it was hashed above.
    ContentHasher hasher;
    LoadedVerses loaded;
    loaded.records = std::make_shared<const RecordList>(
        load_quran_xml(path, stop, [&hasher](std::string_view piece) { hasher.add(piece); }));
    loaded.forms = verse_forms_of(loaded.records);
    loaded.key = hasher.key();
    loaded.folder = places.folder;
    if (storing == CacheStoring::before_return) {
        store_in_cache(loaded, stop);
    }
    return loaded;
}

std::optional<LoadedVerses> verse_numbers_from_cache(const std::shared_ptr<const OpenCache>& open) {
    return cached_verses(open, CacheSection::verse_numbers, read_verse_numbers_section, true);
}

std::shared_ptr<const OpenCache> open_verse_cache(const std::filesystem::path& path,
                                                  const CachePlaces& places) {
    const std::optional<CacheKey> key = key_of_file(path, {});
    if (!key) {
        return nullptr;
    }
    for (const std::filesystem::path& file : cache_files(*key, places)) {
        if (std::optional<OpenCache> cache = open_cache_file(file, *key)) {
            note_use(file, places);
            return std::make_shared<const OpenCache>(std::move(*cache));
        }
    }
    return nullptr;
}

const SectionEntry* optional_section_entry(const LoadedVerses& loaded, std::uint32_t tag) {
    if (!loaded.cache || tag < FIRST_OPTIONAL_SECTION) {
        return nullptr;
    }
    return loaded.cache->index.find(tag);
}

std::optional<std::string> cached_section(const LoadedVerses& loaded, std::uint32_t tag) {
    const SectionEntry* entry = optional_section_entry(loaded, tag);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return read_raw_section(*loaded.cache->bytes, *entry);
}

void store_in_cache(const LoadedVerses& loaded, const std::stop_token& stop,
                    const OptionalSections& added) {
    if (!loaded.key || !loaded.folder || loaded.numbers_only ||
        (loaded.from_cache && added.empty())) {
        return;
    }
    OptionalSections sections;
    if (loaded.cache) {
        for (const SectionEntry& entry : loaded.cache->index.sections) {
            if (entry.tag < FIRST_OPTIONAL_SECTION || added.contains(entry.tag)) {
                continue;
            }
            std::optional<std::string> bytes = read_raw_section(*loaded.cache->bytes, entry);
            // A damaged one is left out: the new cache is whole again.
            if (bytes) {
                sections.emplace(entry.tag, std::move(*bytes));
            }
        }
    }
    sections.insert(added.begin(), added.end());
    // The forms one at a time, so that a stop is seen between them.
    check_stop(stop);
    (void)loaded.forms->arabic(true);
    check_stop(stop);
    (void)loaded.forms->arabic(false);
    check_stop(stop);
    (void)loaded.forms->indonesian();
    check_stop(stop);
    if (const std::optional<std::string> file =
            encode_cache(*loaded.key, *loaded.records, *loaded.forms, sections)) {
        write_cache_file(*loaded.folder, cache_file_name(*loaded.key), *file);
    }
}

} // namespace tavrilo
