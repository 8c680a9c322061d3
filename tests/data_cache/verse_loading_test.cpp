// Loading through the cache: a result never depends on it, whatever state
// the cache is in (none, fresh, prebuilt, damaged, read-only, deleted,
// replaced while in use), and a cache of other bytes or of another program
// is never read.
#include "base/data_error.h"
#include "cache_test_support.h"
#include "data_cache/cache_folder.h"
#include "data_cache/verse_loading.h"
#include "search/verse_search.h"
#include "temp_dir.h"
#include "unprivileged_child.h"
#include "verse_data/quran_xml.h"
#include "word_forms/word_families.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <stop_token>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <vector>

namespace tavrilo {
namespace {

namespace fs = std::filesystem;
using testing::expect_fresh_forms;
using testing::expect_same_records;
using testing::read_file;
using testing::SMALL_XML;
using testing::TempDir;

// Reads in binary and returns the bytes unchanged. A file that cannot be opened gives an empty
// string and no error.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest makes a new fixture object for each test, so each one starts with its own folder and
// data file and without a cache. The helpers look at data and places when they are called, so a
// test can change the file or the places between two loads.
class VerseLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Read straight from the XML and never through a cache, so it can serve as the reference.
        expected = read_file(SMALL_XML).records;
        // Only the path is set. The folder is not made here, which is why a test's first load is a
        // miss.
        places.folder = dir.path() / "cache";
    }

    LoadedVerses load(CacheStoring storing = CacheStoring::before_return,
                      std::span<const std::uint32_t> wanted = {}) const {
        return load_verses(data, {}, storing, places, wanted);
    }
    // The name comes from the key of the data file as it is now, so once data.xml has changed this
    // names another file. A folder must be set in places.
    fs::path cache_file() const { return *places.folder / cache_file_name(read_file(data).key); }

    // Loads and checks that the records and forms are those of the file.
    void expect_right(const LoadedVerses& loaded) const {
        // Compared with a new reading of the data file and not with expected, so the check also
        // holds after a test has changed data.xml.
        expect_same_records(*loaded.records, *read_file(data).records);
        expect_fresh_forms(*loaded.forms, *loaded.records);
        // Compares addresses: looking the forms up by the record list must give the very object
        // the load returned, not a second set.
        EXPECT_EQ(verse_forms_of(loaded.records).get(), loaded.forms.get());
    }

    // Must stand before data, whose initializer writes into this folder; members are initialized
    // in the order they are declared.
    TempDir dir;
    fs::path data = dir.write("data.xml", read_bytes(SMALL_XML));
    CachePlaces places;
    SharedRecords expected;
};

TEST_F(VerseLoading, AMissWritesTheCacheTheNextLoadReadsIt) {
    // With by_caller the load itself writes nothing, so the file appears only after
    // store_in_cache.
    const LoadedVerses first = load(CacheStoring::by_caller);
    EXPECT_FALSE(first.from_cache);
    EXPECT_FALSE(fs::exists(cache_file()));
    store_in_cache(first);
    ASSERT_TRUE(fs::exists(cache_file()));
    expect_right(first);

    const LoadedVerses second = load();
    EXPECT_TRUE(second.from_cache);
    expect_right(second);

    // A deleted cache costs one read of the file, which writes it again.
    fs::remove(cache_file());
    const LoadedVerses third = load();
    EXPECT_FALSE(third.from_cache);
    expect_right(third);
    // The load before this one stored the cache before it returned, so the file is there again.
    EXPECT_TRUE(load().from_cache);
}

TEST_F(VerseLoading, ADamagedCacheIsPassedOverAndWrittenAgain) {
    (void)load();
    const std::string good = read_bytes(cache_file());
    // An empty file, bytes that are no cache at all, and a sound cache with one byte too many.
    std::vector<std::string> damaged = {"", "garbage", good + "x"};
    // Cuts the file to lengths 0, 61, 122 and so on, so the end falls in the header as well as at
    // many places in the sections.
    for (std::size_t cut = 0; cut < good.size(); cut += 61) {
        damaged.push_back(good.substr(0, cut));
    }
    // Flips one bit in every 97th byte, starting right behind the header, with the file's length
    // left as it was.
    for (std::size_t i = CACHE_HEADER_SIZE; i < good.size(); i += 97) {
        std::string flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x10);
        damaged.push_back(flipped);
    }
    for (const std::string& bytes : damaged) {
        // TempDir::write is given a path relative to the temporary folder, so the full path is
        // turned into "cache" and the file's name.
        dir.write(cache_file().lexically_relative(dir.path()), bytes);
        const LoadedVerses loaded = load();
        expect_right(loaded);
        // A flipped bit in a form is found only when the form is read, and
        // then that form alone is made afresh; the file stays as it is.
        if (!loaded.from_cache) {
            // Encoding the same records under the same key gives the same bytes, so a rewritten
            // cache must equal the first one exactly.
            EXPECT_EQ(read_bytes(cache_file()), good) << bytes.size();
        }
    }
}

TEST_F(VerseLoading, NumbersOnlyAreReadWithFormsThatOnlyTheCacheGives) {
    (void)load();
    const std::string good = read_bytes(cache_file());
    const CacheKey key = read_file(data).key;
    // Puts the given bytes in the cache's place, opens them under the data file's key and reads
    // only the verses' numbers.
    const auto numbers_of = [&](const std::string& bytes) {
        dir.write(cache_file().lexically_relative(dir.path()), bytes);
        std::optional<OpenCache> cache = open_cache_file(cache_file(), key);
        // An EXPECT because the ASSERT macros return without a value, which a lambda with a result
        // does not allow.
        EXPECT_TRUE(cache);
        return verse_numbers_from_cache(std::make_shared<const OpenCache>(std::move(*cache)));
    };

    const std::optional<LoadedVerses> numbers = numbers_of(good);
    ASSERT_TRUE(numbers);
    // Asserted, because the loop below indexes both lists by the size of expected.
    ASSERT_EQ(numbers->records->size(), expected->size());
    for (std::size_t i = 0; i < expected->size(); ++i) {
        const AyaRecord& got = (*numbers->records)[i];
        const AyaRecord& want = (*expected)[i];
        EXPECT_EQ(std::tie(got.sura_index, got.sura_name, got.aya_index),
                  std::tie(want.sura_index, want.sura_name, want.aya_index));
        // The texts must be left empty, so that records read this way are not taken for whole
        // ones.
        EXPECT_TRUE(got.arabic.empty() && got.translation.empty() && got.bismillah.empty());
    }
    // The forms are those of the whole records, never made from these.
    const VerseForms fresh(*expected);
    EXPECT_EQ(numbers->forms->indonesian().joined(), fresh.indonesian().joined());
    EXPECT_EQ(numbers->forms->arabic(true).joined(), fresh.arabic(true).joined());
    // Nothing of them is ever written back.
    store_in_cache(*numbers, {}, {{FIRST_OPTIONAL_SECTION, "more"}});
    // A cache written from these records would hold empty texts, so the call must leave the file
    // as it was, even with a section to add.
    EXPECT_EQ(read_bytes(cache_file()), good);

    // A damaged form throws when it is asked for; the others still read.
    std::optional<OpenCache> sound = open_cache_file(cache_file(), key);
    ASSERT_TRUE(sound);
    // The entry tells where the section lies, so the flipped bit falls in the middle of this one
    // form and nowhere else.
    const SectionEntry& indonesian = *sound->index.find(CacheSection::indonesian);
    std::string damaged = good;
    damaged[indonesian.offset + indonesian.length / 2] ^= 0x01;
    // The cache still opens and the numbers still read, because a form's bytes are checked only
    // when that form is asked for.
    const std::optional<LoadedVerses> partly = numbers_of(damaged);
    ASSERT_TRUE(partly);
    // A whole load would make the form afresh from its texts. There are none here, so it has to
    // throw.
    EXPECT_THROW((void)partly->forms->indonesian(), UnreadableForm);
    EXPECT_EQ(partly->forms->arabic(false).joined(), fresh.arabic(false).joined());

    // Damaged numbers give nothing.
    const SectionEntry& numbers_entry = *sound->index.find(CacheSection::verse_numbers);
    // Starts again from the sound bytes, so the numbers are the only damaged part.
    damaged = good;
    damaged[numbers_entry.offset + numbers_entry.length / 2] ^= 0x01;
    EXPECT_FALSE(numbers_of(damaged));
}

TEST_F(VerseLoading, FormsReadLaterSurviveTheFileChangingMeanwhile) {
    (void)load();
    const std::string good = read_bytes(cache_file());
    // Cut short in place, and replaced by another file, before any form
    // was read: the forms are still those of the records.
    for (const bool replace : {false, true}) {
        // Each round ruins the file, so the sound one is put back first.
        dir.write(cache_file().lexically_relative(dir.path()), good);
        const LoadedVerses loaded = load();
        ASSERT_TRUE(loaded.from_cache);
        if (replace) {
            const fs::path other = dir.write("other", "not a cache");
            // The name now leads to another file. On POSIX systems a descriptor opened before
            // still refers to the old one.
            fs::rename(other, cache_file());
        } else {
            // Cuts the same file that the load opened, so any section past the header and ten more
            // bytes can no longer be read from it.
            fs::resize_file(cache_file(), CACHE_HEADER_SIZE + 10);
        }
        // The forms are first asked for here, after the file has changed, and must still come out
        // right.
        expect_right(loaded);
    }
}

TEST_F(VerseLoading, ACacheReplacedWhileLoadingNeverChangesAResult) {
    (void)load();
    const std::string good = read_bytes(cache_file());
    CacheKey other_key = read_file(data).key;
    // Gives a cache that is well formed but made under other rules. Lying under the expected name,
    // it can be told apart only by the key it carries.
    other_key.rules_hash ^= 1;
    const std::vector<std::string> variants = {
        good, good.substr(0, good.size() / 2), "garbage",
        *encode_cache(other_key, *expected, *verse_forms_of(expected))};
    // Atomic because the main thread sets it while the swapper reads it.
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        for (std::size_t round = 0; !done; ++round) {
            const fs::path next = dir.write("next", variants[round % variants.size()]);
            // The file is written under another name first and then moved into place, so the name
            // changes from one whole variant to the next in a single step.
            fs::rename(next, cache_file());
            // Rounds 0, 5, 10 and 15 meet variants 0, 1, 2 and 3, so each variant gets its turn at
            // being resized in place. In round 10, "garbage" has 7 bytes and is extended to 10.
            if (round % 5 == 0) {
                std::error_code ignored;
                fs::resize_file(cache_file(), round % good.size(), ignored);
            }
        }
    });
    for (int i = 0; i < 100; ++i) {
        // These loads never store, so the swapper alone changes the cache file. A load may hit or
        // miss here; only its result is checked.
        expect_right(load(CacheStoring::by_caller));
    }
    // Must come before the join, since the swapper runs until it sees the flag.
    done = true;
    swapper.join();
}

TEST_F(VerseLoading, ANewKeyNeverReadsTheOldCache) {
    (void)load();
    const std::string xml = read_bytes(data);
    // Also as a prebuilt cache, which is read while the file is hashed.
    const fs::path prebuilt = dir.path() / "prebuilt.cache";
    fs::copy_file(cache_file(), prebuilt);
    // From here on the old cache can be found in two places, and neither may be used once the data
    // has changed.
    places.prebuilt = {prebuilt};
    EXPECT_TRUE(load().from_cache);
    // One byte changed, the size the same; then one byte more.
    std::string changed = xml;
    // Both texts have seven letters, so the file keeps its size and only its content can give the
    // change away.
    changed.replace(changed.find("Lam Mim"), 7, "Lam Mum");
    for (const std::string& bytes : {changed, xml + " "}) {
        (void)load();
        dir.write("data.xml", bytes);
        const LoadedVerses loaded = load();
        // The new bytes have a new key, so the cache folder has no file under that name, and the
        // prebuilt one carries the old key.
        EXPECT_FALSE(loaded.from_cache);
        expect_right(loaded);
    }
    places.prebuilt.clear();
    // The data file now holds the original text with a space behind it, so the word changed in the
    // first round must not come back from that round's cache.
    EXPECT_EQ((*load().records)[2].translation, "Alif Lam Mim");

    // A cache made by another program (another layout, other rules, another
    // ICU) put where this program's would be.
    dir.write("data.xml", xml);
    const CacheKey key = read_file(data).key;
    // One field is changed at a time, so each must be enough by itself to refuse the cache.
    const std::vector<std::function<void(CacheKey&)>> changes = {
        [](CacheKey& other) { other.format_version += 1; },
        [](CacheKey& other) { other.rules_hash += 1; },
        [](CacheKey& other) { other.icu_version += 1; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CacheKey other = key;
        changes[i](other);
        dir.write(cache_file().lexically_relative(dir.path()),
                  *encode_cache(other, *expected, *verse_forms_of(expected)));
        // Each of these loads also writes a right cache back, which the next round overwrites with
        // its own foreign one.
        EXPECT_FALSE(load().from_cache) << i;
    }
}

TEST_F(VerseLoading, OptionalSectionsAreReadWhenAskedForAndAddedLater) {
    // The numbers here are only examples of optional sections; the bytes stored under them need no
    // meaning.
    constexpr std::uint32_t INDEX = FIRST_OPTIONAL_SECTION;
    constexpr std::uint32_t MORE = FIRST_OPTIONAL_SECTION + 1;
    const std::uint32_t index_only[] = {INDEX};
    const std::uint32_t both[] = {INDEX, MORE};
    EXPECT_FALSE(cached_section(load(), INDEX)); // read from the file
    const LoadedVerses plain = load();
    ASSERT_TRUE(plain.from_cache);
    EXPECT_FALSE(cached_section(plain, INDEX));
    // Kept aside as a sound cache that lacks both sections, to serve as the prebuilt one further
    // down.
    const fs::path without = dir.path() / "without.cache";
    fs::copy_file(cache_file(), without);

    // Added to a load from the cache; then another, the first kept.
    store_in_cache(plain, {}, {{INDEX, "index bytes"}});
    const LoadedVerses with_index = load(CacheStoring::before_return, index_only);
    ASSERT_TRUE(with_index.from_cache);
    expect_right(with_index);
    EXPECT_EQ(cached_section(with_index, INDEX), "index bytes");
    // The new section is added through a load that had read the first one, and the file written
    // must hold both.
    store_in_cache(with_index, {}, {{MORE, "more bytes"}});
    const LoadedVerses with_both = load(CacheStoring::before_return, both);
    EXPECT_EQ(cached_section(with_both, INDEX), "index bytes");
    EXPECT_EQ(cached_section(with_both, MORE), "more bytes");

    // A prebuilt cache without the section asked for gives way to one with it.
    places.prebuilt = {without};
    // The prebuilt file is looked at first but lacks the section, so the load goes on to the one
    // in the folder.
    EXPECT_EQ(cached_section(load(CacheStoring::before_return, index_only), INDEX), "index bytes");
    EXPECT_FALSE(cached_section(load(), INDEX)); // the prebuilt one, first

    // A damaged section is no section; the rest of the cache still serves.
    places.prebuilt.clear();
    std::string bytes = read_bytes(cache_file());
    // The last section ends the file, so changing the final byte damages that section and no
    // other.
    bytes.back() = static_cast<char>(bytes.back() ^ 1); // in the last section, MORE
    dir.write(cache_file().lexically_relative(dir.path()), bytes);
    const LoadedVerses damaged = load(CacheStoring::before_return, both);
    EXPECT_TRUE(damaged.from_cache);
    EXPECT_EQ(cached_section(damaged, INDEX), "index bytes");
    EXPECT_FALSE(cached_section(damaged, MORE));
    expect_right(damaged);
    // Adding a section then leaves the damaged one out.
    store_in_cache(damaged, {}, {{MORE + 1, "new"}});
    const std::uint32_t all[] = {INDEX, MORE + 1};
    const LoadedVerses healed = load(CacheStoring::before_return, all);
    EXPECT_EQ(cached_section(healed, INDEX), "index bytes");
    EXPECT_EQ(cached_section(healed, MORE + 1), "new");
    EXPECT_FALSE(cached_section(healed, MORE));
}

TEST_F(VerseLoading, AFolderThatTakesNoFileCostsOnlySpeed) {
    // The folder cannot be made: a file stands where its parent would be.
    const fs::path blocker = dir.write("blocker", "");
    // No folder can be made below a regular file, so storing has to fail. The load must still
    // succeed.
    places.folder = blocker / "cache";
    // The second round would notice if the first had stored something after all.
    for (int round = 0; round < 2; ++round) {
        const LoadedVerses loaded = load();
        EXPECT_FALSE(loaded.from_cache);
        expect_right(loaded);
    }

    // A damaged cache file that may not be written is replaced all the same.
    places.folder = dir.path() / "cache";
    dir.write(cache_file().lexically_relative(dir.path()), "damaged");
    // On POSIX systems, putting a new file in place of an old one by renaming needs the right to
    // write to the folder, not to the file, so a read-only file need not stay in the way.
    fs::permissions(cache_file(), fs::perms::owner_read);
    expect_right(load());
    EXPECT_TRUE(load().from_cache);

    // A folder that may not be written, by a user it applies to.
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // The other user must be able to pass through the temporary folder and read the data file.
    // Otherwise the load would fail for that reason and not because of the locked folder.
    fs::permissions(dir.path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    places.folder = locked;
    // Permission bits do not hold root back, so this part runs as an unprivileged user. The result
    // is text: empty for success, a reason for failure, and no value at all if no such user could
    // be used.
    const std::optional<std::string> report = testing::run_unprivileged([&]() -> std::string {
        for (int round = 0; round < 2; ++round) {
            const LoadedVerses loaded = load();
            if (loaded.from_cache || loaded.records->size() != expected->size()) {
                return "not read from the file";
            }
        }
        return fs::is_empty(locked) ? "" : "written to a locked folder";
    });
    // An empty optional says nothing about loading, so the test is skipped and does not fail.
    if (!report) {
        GTEST_SKIP() << "cannot run as an unprivileged user";
    }
    EXPECT_EQ(*report, "");
}

TEST_F(VerseLoading, TheFolderIsKeptUnderItsCapOldestFirst) {
    const fs::path folder = *places.folder;
    // Taken once, so the ages given below differ by exactly the seconds stated.
    const auto now = fs::file_time_type::clock::now();
    // Writes a file of the given size into the cache folder and sets its time back by the given
    // age, so the order of age does not depend on how fast the test runs.
    const auto put = [&](const std::string& name, std::size_t size, std::chrono::seconds age) {
        const fs::path path =
            dir.write(("cache" / fs::path(name)).string(), std::string(size, 'c'));
        fs::last_write_time(path, now - age);
        return path;
    };
    const fs::path oldest = put("00000000000000a1.cache", 100, std::chrono::seconds(40));
    const fs::path older = put("00000000000000a2.cache", 100, std::chrono::seconds(30));
    const fs::path old = put("00000000000000a3.cache", 100, std::chrono::seconds(20));
    const fs::path newest = put("00000000000000a4.cache", 100, std::chrono::seconds(10));
    // Older than all the others and larger than the cap by itself. As it is no cache file, it must
    // be neither deleted nor counted, or the sound caches would all have to go.
    const fs::path other = put("notes.txt", 1000, std::chrono::hours(10));
    // Two files named like unfinished writes. One two hours old is cleared away as left over,
    // while one a second old may still be in use and must stay.
    const fs::path stale = put(".00000000000000a5.cache.Ab12Cd", 10, std::chrono::hours(2));
    const fs::path writing = put(".00000000000000a6.cache.Xy34Zw", 10, std::chrono::seconds(1));

    // The four caches make 400 bytes against a cap of 250. The oldest is spared by its name, so
    // the next two go, leaving 300 and then 200, which fits.
    trim_cache_folder(folder, 250, oldest.filename().string());
    EXPECT_TRUE(fs::exists(oldest)); // kept: it was just written
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(newest));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(writing));

    // Now no name is spared: 200 bytes are over 150, so the oldest goes and the 100 left fit.
    trim_cache_folder(folder, 150);
    EXPECT_FALSE(fs::exists(oldest));
    EXPECT_TRUE(fs::exists(newest));

    // A new cache pushes the oldest out; one larger than the cap is not kept.
    EXPECT_TRUE(write_cache_file(folder, "00000000000000b1.cache", std::string(100, 'n'), 150));
    // The new file and the one left made 200 bytes, over the cap of 150, so the earlier one had to
    // go.
    EXPECT_FALSE(fs::exists(newest));
    // At 151 bytes the file could not fit even in an empty folder, so it is refused, and the cache
    // already there is not given up for it.
    EXPECT_FALSE(write_cache_file(folder, "00000000000000b2.cache", std::string(151, 'n'), 150));
    EXPECT_FALSE(fs::exists(folder / "00000000000000b2.cache"));
    EXPECT_TRUE(fs::exists(folder / "00000000000000b1.cache"));
}

TEST_F(VerseLoading, FailsAsTheReaderFailsAndStopsWhenAsked) {
    // A missing file, a folder in place of a file, a root element with the wrong capital, a
    // document without suras and one that breaks off.
    const std::vector<fs::path> broken = {
        dir.path() / "missing.xml",
        dir.path(),
        dir.write("root.xml", "<Quran><sura><aya text='a'/></sura></Quran>"),
        dir.write("empty.xml", "<quran/>"),
        dir.write("cut.xml", "<quran><sura"),
    };
    for (const fs::path& path : broken) {
        std::string expected_text;
        try {
            (void)load_quran_xml(path);
        } catch (const DataError& error) {
            expected_text = error.what();
        }
        // An empty text would mean that the plain reader did not fail, and there would be nothing
        // to compare with.
        ASSERT_FALSE(expected_text.empty()) << path;
        try {
            (void)load_verses(path, {}, CacheStoring::before_return, places);
            ADD_FAILURE() << path;
        } catch (const DataError& error) {
            // Going through the cache must not change what the user is told: the message equals
            // the plain reader's word for word.
            EXPECT_EQ(error.what(), expected_text);
        }
    }

    std::stop_source stop;
    // The stop is requested before the load begins, so the test does not depend on timing.
    stop.request_stop();
    for (int round = 0; round < 2; ++round) { // without a cache, then with one
        // The load that ends each round writes the cache, so the second round shows that a ready
        // cache does not let a cancelled load succeed.
        EXPECT_THROW((void)load_verses(data, stop.get_token(), CacheStoring::before_return, places),
                     LoadCancelled);
        (void)load();
    }
}

// The hits of `query` as plain values, to compare between loads.
std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::size_t, std::size_t>>
hits_of(const SharedRecords& records, const SearchQuery& query) {
    std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::size_t, std::size_t>>
        values;
    for (const SearchHit& hit : find_hits(records, query)) {
        // Copies the values out, since each load has its own records and the hits' pointers could
        // never be equal between loads.
        values.emplace_back(hit.record->sura_index, hit.record->aya_index, hit.record->arabic,
                            hit.arabic_count, hit.indonesia_count);
    }
    return values;
}

TEST(VerseLoadingBundled, AResultNeverDependsOnTheCache) {
    const TempDir dir;
    const fs::path data = TAVRILO_BUNDLED_DATA_FILE;
    const CachePlaces none{{}, std::nullopt};
    const CachePlaces folder{{}, dir.path()};
    // The first path leads to no file, so the load has to pass over it and take the second.
    const CachePlaces prebuilt{{dir.path() / "absent.cache", TAVRILO_PREBUILT_CACHE_FILE},
                               std::nullopt};

    std::vector<LoadedVerses> loads;
    loads.push_back(load_verses(data, {}, CacheStoring::before_return, none));
    loads.push_back(load_verses(data, {}, CacheStoring::before_return, folder));
    // The same call as the one before, which has left its cache in the folder, so this one is read
    // from there.
    loads.push_back(load_verses(data, {}, CacheStoring::before_return, folder));
    loads.push_back(load_verses(data, {}, CacheStoring::before_return, prebuilt));
    EXPECT_FALSE(loads[0].from_cache);
    EXPECT_FALSE(loads[1].from_cache);
    EXPECT_TRUE(loads[2].from_cache);
    EXPECT_TRUE(loads[3].from_cache);

    const SearchSides both{};
    // The flags stand for the Arabic side first and the Indonesian side second.
    const SearchSides arabic{true, false};
    const SearchSides indonesian{false, true};
    const std::string MAN = "\u0645\u064E\u0646"; // with fatha
    struct Query {
        std::string text;
        SearchSides sides;
        MatchMode mode;
        bool ignore_marks;
        VerseFilter filter;
    };
    const std::vector<Query> queries = {
        {"rahmat", both, MatchMode::whole_word, true, {}},
        {"\u0627\u0644\u0644\u0647", arabic, MatchMode::whole_word, true, {}},
        {MAN, arabic, MatchMode::whole_word, false, {}},
        {MAN, both, MatchMode::contains, false, {.sura = 2}},
        {"yang", indonesian, MatchMode::contains, true, {}},
        {"orang yang beriman", both, MatchMode::whole_word, true, {.juz = 30}},
        {"rahmat", both, MatchMode::word_forms, true, {}},
        {"\u0631\u062D\u0645", arabic, MatchMode::word_forms, true, {}},
    };
    for (const Query& query : queries) {
        std::vector<decltype(hits_of({}, {}))> results;
        for (const LoadedVerses& loaded : loads) {
            // Only word_forms searches get families, made from the same load's records, so that
            // errors in cached records would show there too.
            auto families = query.mode == MatchMode::word_forms
                                ? std::make_shared<const WordFamilies>(*loaded.records)
                                : nullptr;
            results.push_back(
                hits_of(loaded.records, SearchQuery(query.text, query.sides, query.mode,
                                                    query.ignore_marks, query.filter, families)));
        }
        // Keeps the comparison from passing merely because no load found anything.
        EXPECT_FALSE(results[0].empty()) << query.text;
        // The first load used no cache at all, so the other three are each measured against the
        // plain reading of the file.
        for (std::size_t i = 1; i < results.size(); ++i) {
            EXPECT_EQ(results[i], results[0]) << query.text << " in load " << i;
        }
    }
}

} // namespace
} // namespace tavrilo
