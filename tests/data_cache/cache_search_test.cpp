// A search answered straight from a cache gives the hits a search of the
// loaded verses gives, and nothing at all from a cache damaged anywhere it
// reads, so that the caller loads the data instead.
#include "cache_test_support.h"
#include "data_cache/cache_folder.h"
#include "data_cache/cache_format.h"
#include "data_cache/cache_search.h"
#include "search/verse_search.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tavrilo {
namespace {

using testing::read_file;
using testing::ReadFile;
using testing::SMALL_XML;

using HitValues = std::vector<std::tuple<std::int64_t, std::string, std::int64_t, std::string,
                                         std::string, std::string, std::size_t, std::size_t>>;

// Copies the fields out of the records, so hits can be compared by value although the two searches
// hold different record objects.
HitValues values_of(const HitList& hits) {
    HitValues values;
    for (const SearchHit& hit : hits) {
        const AyaRecord& r = *hit.record;
        values.emplace_back(r.sura_index, r.sura_name, r.aya_index, r.arabic, r.translation,
                            r.bismillah, hit.arabic_count, hit.indonesia_count);
    }
    return values;
}

// Opens a cache held in memory, so that a test can damage it without writing files. A file whose
// index cannot be read gives an empty index instead of a failure, because the damage tests put a
// sound index in its place.
OpenCache open_block(const std::string& file, const CacheKey& key) {
    auto bytes = std::make_shared<const std::string>(file);
    // Ties the bytes to the object that reads them, so the returned cache stays usable after
    // `file` is gone.
    struct OwnedBlock final : CacheBytes {
        explicit OwnedBlock(std::shared_ptr<const std::string> held)
            : held(std::move(held))
            , block(*this->held) {}
        [[nodiscard]] std::uint64_t size() const override { return block.size(); }
        [[nodiscard]] std::size_t read_at(std::uint64_t offset, char* out,
                                          std::size_t size) const override {
            return block.read_at(offset, out, size);
        }
        // Has to be declared before `block`: members are initialised in order of declaration, and
        // `block` is made from the string held here. The constructor says this->held there because
        // its parameter of the same name has already been moved from.
        std::shared_ptr<const std::string> held;
        BlockBytes block;
    };
    auto owned = std::make_shared<const OwnedBlock>(bytes);
    std::optional<CacheIndex> index = read_cache_index(*owned, key);
    return {owned, index ? *index : CacheIndex{}};
}

const SearchSides BOTH{};
const SearchSides ARABIC{true, false};
const SearchSides INDONESIAN{false, true};
const std::string MAN = "\u0645\u064E\u0646"; // with fatha

TEST(CacheSearch, TheSameHitsAsASearchOfTheLoadedVerses) {
    const ReadFile bundled = read_file(TAVRILO_BUNDLED_DATA_FILE);
    // Opens only if the bundled file's key is the one the prebuilt cache was made under.
    const std::optional<OpenCache> cache =
        open_cache_file(TAVRILO_PREBUILT_CACHE_FILE, bundled.key);
    ASSERT_TRUE(cache);
    // Covers both sides, whole words and parts of words, marks kept or ignored, and limits by
    // sura, by juz and by both. A blank query, a word found nowhere and sura 999 are included
    // because they must still be answered.
    const std::vector<SearchQuery> queries = {
        {"rahmat", BOTH, MatchMode::whole_word, true, {}},
        {"Rahmat", INDONESIAN, MatchMode::contains, true, {.sura = 7}},
        {"\u0627\u0644\u0644\u0647", BOTH, MatchMode::whole_word, true, {}},
        {"\u0627\u0644\u0644\u0647", ARABIC, MatchMode::contains, true, {.juz = 30}},
        {MAN, ARABIC, MatchMode::whole_word, false, {}},
        {MAN, BOTH, MatchMode::contains, false, {.sura = 2}},
        {"yang", INDONESIAN, MatchMode::contains, true, {.sura = 114, .juz = 30}},
        {"orang yang beriman", BOTH, MatchMode::whole_word, true, {.juz = 30}},
        {"rahmat", ARABIC, MatchMode::whole_word, true, {}},
        {"tidakadakatasepertiini", BOTH, MatchMode::contains, true, {}},
        {"   ", BOTH, MatchMode::contains, true, {}},
        {"rahmat", BOTH, MatchMode::whole_word, true, {.sura = 999}},
    };
    for (const SearchQuery& query : queries) {
        const std::optional<HitList> hits = search_in_cache(*cache, query);
        // An empty list is an answer too; only a missing one tells the caller to load the data.
        ASSERT_TRUE(hits) << query.raw_text();
        EXPECT_EQ(values_of(*hits), values_of(find_hits(bundled.records, query)))
            << query.raw_text();
    }
    // Word forms need the families of the whole load.
    const auto families = std::make_shared<const WordFamilies>(*bundled.records);
    EXPECT_FALSE(
        search_in_cache(*cache, {"rahmat", BOTH, MatchMode::word_forms, true, {}, families}));
}

TEST(CacheSearch, ACacheDamagedWhereItIsReadGivesNothing) {
    const ReadFile small = read_file(SMALL_XML);
    const std::string file =
        *encode_cache(small.key, *small.records, *verse_forms_of(small.records));
    const OpenCache sound = open_block(file, small.key);
    // Damage starts at the first section, since the header and table are taken as already read.
    const std::size_t body = sound.index.sections.front().offset;
    struct Case {
        SearchQuery query;
        CacheSection form; // the one form it reads, with the records
    };
    const Case cases[] = {
        {{"rahmat", INDONESIAN, MatchMode::contains, true, {}}, CacheSection::indonesian},
        {{MAN, ARABIC, MatchMode::whole_word, true, {}}, CacheSection::arabic_without_marks},
        {{MAN, ARABIC, MatchMode::contains, false, {.sura = 2}}, CacheSection::arabic_with_marks},
    };
    for (const Case& c : cases) {
        const HitValues expected = values_of(*search_in_cache(sound, c.query));
        // Without a hit, an answer that wrongly came back empty could not be told from the right
        // one.
        ASSERT_FALSE(expected.empty()) << c.query.raw_text();
        // Whether a byte lies in a section this query needs: the records or its one form. The end
        // is exclusive, so the byte at offset plus length belongs to what follows.
        const auto read_by_query = [&](std::size_t offset) {
            for (const CacheSection tag : {CacheSection::records, c.form}) {
                const SectionEntry& entry = *sound.index.find(tag);
                if (offset >= entry.offset && offset < entry.offset + entry.length) {
                    return true;
                }
            }
            return false;
        };
        std::string damaged = file;
        for (std::size_t i = body; i < file.size(); ++i) {
            // One bit per byte, at a position that moves along with the offset; it is put back at
            // the end of the round.
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
            // The table as it was read before the bytes were damaged, as
            // when the file changes while it is in use.
            OpenCache cache = open_block(damaged, small.key);
            cache.index = sound.index;
            const std::optional<HitList> hits = search_in_cache(cache, c.query);
            if (read_by_query(i)) {
                EXPECT_FALSE(hits) << c.query.raw_text() << ' ' << i;
            } else {
                // Damage in a section the query does not read must not cost it its answer, nor
                // change it.
                ASSERT_TRUE(hits) << c.query.raw_text() << ' ' << i;
                EXPECT_EQ(values_of(*hits), expected) << c.query.raw_text() << ' ' << i;
            }
            damaged[i] = file[i];
        }
        // Cut short after it was opened.
        for (std::size_t length = body; length < file.size(); ++length) {
            OpenCache cache = open_block(file.substr(0, length), small.key);
            cache.index = sound.index;
            const std::optional<HitList> hits = search_in_cache(cache, c.query);
            // Both outcomes are allowed, because a cut may remove only sections the query does not
            // need. What may not happen is a different list of hits.
            EXPECT_TRUE(!hits || values_of(*hits) == expected)
                << c.query.raw_text() << ' ' << length;
        }
    }
}

} // namespace
} // namespace tavrilo
