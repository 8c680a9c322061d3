// The suggestion index kept in the cache: read where the cache holds a
// sound one, built (and handed back for the cache) where it does not, and
// the same index either way.
#include "cache_test_support.h"
#include "data_cache/cached_suggestion_index.h"
#include "data_cache/verse_loading.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::SMALL_XML;
using testing::TempDir;

// Passed to load_verses as the list of optional sections to read along with the verses. The loads
// below that only prepare a cache to write into leave it out.
constexpr std::uint32_t WANTED[] = {SUGGESTION_INDEX_SECTION};

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CachedSuggestionIndex, BuiltOnceThenReadTheSameFromTheCache) {
    const TempDir dir;
    const fs::path data = dir.write("data.xml", read_bytes(SMALL_XML));
    const CachePlaces places{{}, dir.path() / "cache"};
    // Both loads make the very same call. The first finds an empty cache folder and writes its
    // file before it returns, so the second can be answered from that file.
    const auto load = [&] {
        return load_verses(data, {}, CacheStoring::before_return, places, WANTED);
    };

    const LoadedVerses first = load();
    OptionalSections built;
    const auto from_records = suggestion_index_of(first, &built);
    // Checked before built is indexed below, because operator[] would add an empty entry for a
    // section that was not handed back.
    ASSERT_EQ(built.count(SUGGESTION_INDEX_SECTION), 1U);
    EXPECT_EQ(built[SUGGESTION_INDEX_SECTION], suggestion_index_section(*from_records));
    // The first load has already written its cache file, without the index. This call adds the
    // section, as a caller would with what suggestion_index_of hands back.
    store_in_cache(first, {}, built);

    const LoadedVerses second = load();
    // Without a hit here, the rest would only compare two indexes built from the same file.
    ASSERT_TRUE(second.from_cache);
    OptionalSections again;
    const auto from_cache = suggestion_index_of(second, &again);
    EXPECT_TRUE(again.empty()); // read, so nothing to write back
    // Both sides are shared pointers, so this compares addresses, not verses: the index must use
    // the load's own record list and not a copy of it.
    EXPECT_EQ(from_cache->records(), second.records);
    EXPECT_EQ(suggestion_index_section(*from_cache), suggestion_index_section(*from_records));
}

TEST(CachedSuggestionIndex, ASectionThatHoldsNoIndexIsBuiltAfresh) {
    const TempDir dir;
    const fs::path data = dir.write("data.xml", read_bytes(SMALL_XML));
    const CachePlaces places{{}, dir.path() / "cache"};
    const LoadedVerses first = load_verses(data, {}, CacheStoring::before_return, places);
    // Sound by its hash, but no index of these records.
    store_in_cache(first, {}, {{SUGGESTION_INDEX_SECTION, "not an index"}});

    const LoadedVerses loaded = load_verses(data, {}, CacheStoring::before_return, places, WANTED);
    // Shows that the bad bytes got past the load's own check and reach suggestion_index_of.
    // Otherwise the test would only cover a section that is absent.
    ASSERT_EQ(cached_section(loaded, SUGGESTION_INDEX_SECTION), "not an index");
    OptionalSections built;
    const auto index = suggestion_index_of(loaded, &built);
    EXPECT_EQ(suggestion_index_section(*index),
              suggestion_index_section(SuggestionIndex(loaded.records)));
    // The fresh section is handed back just as for a missing one, so a caller can store it over
    // the bad one.
    EXPECT_EQ(built[SUGGESTION_INDEX_SECTION], suggestion_index_section(*index));
}

TEST(CachedSuggestionIndex, ASectionDamagedInTheFileIsBuiltAfresh) {
    const TempDir dir;
    const fs::path data = dir.write("data.xml", read_bytes(SMALL_XML));
    const CachePlaces places{{}, dir.path() / "cache"};
    const LoadedVerses first = load_verses(data, {}, CacheStoring::before_return, places);
    const std::string section = suggestion_index_section(SuggestionIndex(first.records));
    store_in_cache(first, {}, {{SUGGESTION_INDEX_SECTION, section}});
    // One byte in the middle of the section changed, in the cache file.
    ASSERT_EQ(std::distance(fs::directory_iterator(*places.folder), fs::directory_iterator()), 1);
    // Taking the first entry is enough, since the folder was just found to hold exactly one file.
    const fs::path file = fs::directory_iterator(*places.folder)->path();
    std::string bytes = read_bytes(file);
    // The section lies in the file byte for byte as it was stored, so it can be found by its
    // content, without knowing the file's layout.
    const std::size_t at = bytes.find(section);
    ASSERT_NE(at, std::string::npos);
    // Flips the lowest bit of one byte. All lengths stay right, so the damage shows only in the
    // content.
    bytes[at + section.size() / 2] ^= 1;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    const LoadedVerses loaded = load_verses(data, {}, CacheStoring::before_return, places, WANTED);
    // Damage in an optional section does not cost the verses: they still come from the cache, and
    // the index alone is built again.
    ASSERT_TRUE(loaded.from_cache);
    OptionalSections built;
    const auto index = suggestion_index_of(loaded, &built);
    EXPECT_EQ(suggestion_index_section(*index), section);
    EXPECT_EQ(built[SUGGESTION_INDEX_SECTION], section);
}

TEST(CachedSuggestionIndex, ThePrebuiltCacheHoldsTheBundledFilesIndex) {
    // With no cache folder given, a hit can come from the prebuilt file alone.
    const CachePlaces prebuilt{{TAVRILO_PREBUILT_CACHE_FILE}, std::nullopt};
    const LoadedVerses loaded =
        load_verses(TAVRILO_BUNDLED_DATA_FILE, {}, CacheStoring::before_return, prebuilt, WANTED);
    ASSERT_TRUE(loaded.from_cache);
    ASSERT_TRUE(cached_section(loaded, SUGGESTION_INDEX_SECTION));
    OptionalSections built;
    const auto index = suggestion_index_of(loaded, &built);
    // Nothing handed back means the index was read. Without this check, an index quietly built
    // from the records would pass the comparison below as well.
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(suggestion_index_section(*index),
              suggestion_index_section(SuggestionIndex(loaded.records)));
}

TEST(CachedSuggestionIndex, TheVersesNumbersAloneReadTheSameIndex) {
    const fs::path data = TAVRILO_BUNDLED_DATA_FILE;
    const CachePlaces prebuilt{{TAVRILO_PREBUILT_CACHE_FILE}, std::nullopt};
    const LoadedVerses whole = load_verses(data, {}, CacheStoring::before_return, prebuilt, WANTED);
    const std::shared_ptr<const OpenCache> cache = open_verse_cache(data, prebuilt);
    ASSERT_TRUE(cache);
    const std::optional<LoadedVerses> numbers = verse_numbers_from_cache(cache);
    ASSERT_TRUE(numbers);
    // This call only reads: it gives null where there is no section, while suggestion_index_of
    // goes on to build an index from the records.
    const auto index = cached_suggestion_index(*numbers);
    ASSERT_TRUE(index);
    EXPECT_EQ(suggestion_index_section(*index),
              suggestion_index_section(*suggestion_index_of(whole)));

    // Without a section to read, no index is made from records without texts.
    const TempDir dir;
    // The bundled file's cache holds an index, so the case without one needs a cache of its own,
    // written by a load that stores no optional section.
    const fs::path small = dir.write("data.xml", read_bytes(SMALL_XML));
    const CachePlaces places{{}, dir.path() / "cache"};
    (void)load_verses(small, {}, CacheStoring::before_return, places);
    const std::optional<LoadedVerses> bare =
        verse_numbers_from_cache(open_verse_cache(small, places));
    ASSERT_TRUE(bare);
    EXPECT_EQ(cached_suggestion_index(*bare), nullptr);
    // Building would need the verse texts, which these records lack. It has to throw, because an
    // index made from empty texts would look valid and find nothing.
    EXPECT_THROW((void)suggestion_index_of(*bare), UnreadableForm);
}

} // namespace
} // namespace tavrilo
