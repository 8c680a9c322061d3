#include "data_cache/verse_loading.h"

#include "data_cache/cache_folder.h"
#include "data_cache/cache_format.h"
#include "verse_data/quran_xml.h"
#include "verse_data/resource_lookup.h"

#include <memory>
#include <utility>

namespace tavrilo {

namespace {

void check_stop(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw LoadCancelled();
    }
}

// The verses of an open cache, their forms read from it when first needed;
// nothing when its records cannot be read.
std::optional<LoadedVerses> from_cache(const OpenCache& cache) {
    const auto entry = [&cache](CacheSection tag) {
        return *cache.index.find(static_cast<std::uint32_t>(tag));
    };
    std::optional<RecordList> records =
        read_records_section(*cache.bytes, entry(CacheSection::records));
    if (!records) {
        return std::nullopt;
    }
    LoadedVerses loaded;
    loaded.records = std::make_shared<const RecordList>(std::move(*records));
    loaded.from_cache = true;
    const std::size_t verses = loaded.records->size();
    // Each holds the open file until its form has been read.
    const auto form = [&](CacheSection tag) -> VerseForms::FormSource {
        return [bytes = cache.bytes, section = entry(tag), verses] {
            return read_form_section(*bytes, section, verses);
        };
    };
    loaded.forms = verse_forms_of(loaded.records, {form(CacheSection::arabic_without_marks),
                                                   form(CacheSection::arabic_with_marks),
                                                   form(CacheSection::indonesian)});
    return loaded;
}

} // namespace

CachePlaces default_cache_places() {
    return {resource_candidates(PREBUILT_CACHE_FILENAME), user_cache_folder()};
}

LoadedVerses load_verses(const std::filesystem::path& path, const std::stop_token& stop,
                         CacheStoring storing, const CachePlaces& places) {
    check_stop(stop);
    if (const std::optional<CacheKey> key = key_of_file(path, stop)) {
        check_stop(stop);
        for (const std::filesystem::path& prebuilt : places.prebuilt) {
            if (const std::optional<OpenCache> cache = open_cache_file(prebuilt, *key)) {
                if (std::optional<LoadedVerses> loaded = from_cache(*cache)) {
                    return std::move(*loaded);
                }
            }
        }
        if (places.folder) {
            const std::filesystem::path file = *places.folder / cache_file_name(*key);
            if (const std::optional<OpenCache> cache = open_cache_file(file, *key)) {
                if (std::optional<LoadedVerses> loaded = from_cache(*cache)) {
                    touch_cache_file(file);
                    return std::move(*loaded);
                }
            }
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

void store_in_cache(const LoadedVerses& loaded, const std::stop_token& stop) {
    if (loaded.from_cache || !loaded.key || !loaded.folder) {
        return;
    }
    // The forms one at a time, so that a stop is seen between them.
    check_stop(stop);
    (void)loaded.forms->arabic(true);
    check_stop(stop);
    (void)loaded.forms->arabic(false);
    check_stop(stop);
    (void)loaded.forms->indonesian();
    check_stop(stop);
    if (const std::optional<std::string> file =
            encode_cache(*loaded.key, *loaded.records, *loaded.forms)) {
        write_cache_file(*loaded.folder, cache_file_name(*loaded.key), *file);
    }
}

} // namespace tavrilo
