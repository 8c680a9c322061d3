// The walk over the verses: which sides are read, the sura filter, the
// counts of each hit and the order of the hits.
#include "search/verse_search.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {
namespace {

AyaRecord verse(std::int64_t sura, std::int64_t aya, std::string arabic, std::string translation) {
    AyaRecord record;
    record.sura_index = sura;
    record.sura_name = "Surah " + std::to_string(sura);
    record.aya_index = aya;
    record.arabic = std::move(arabic);
    record.translation = std::move(translation);
    return record;
}

SharedRecords sample_records() {
    return std::make_shared<const RecordList>(RecordList{
        verse(1, 1,
              "\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650",
              "Dengan nama Allah"),
        verse(2, 1, "\u0671\u0644\u0644\u0651\u064E\u0647\u064F \u0644\u064E\u0627",
              "Allah, Allah dan rahmat-Nya"),
        verse(0, 7, "\u0643\u064E\u0644\u0627", "snake_case dan rahmat"),
        verse(2, 2, "\u0645\u0650\u0646", "Rahmatan"),
    });
}

struct Outcome {
    std::size_t record;
    std::size_t arabic_count;
    std::size_t indonesia_count;
};

// The sides of the window's field choice texts, as the cases name them.
SearchSides sides_named(std::string_view field) {
    if (field == "Semua") {
        return {true, true};
    }
    if (field == "Arab") {
        return {true, false};
    }
    if (field == "Indonesia") {
        return {false, true};
    }
    return {false, false};
}

std::vector<Outcome> search(const SharedRecords& records, std::string_view query,
                            std::string_view field, bool whole_word = true,
                            bool ignore_marks = true,
                            std::optional<std::int64_t> sura_filter = std::nullopt) {
    const SearchQuery search_query(query, sides_named(field),
                                   whole_word ? MatchMode::whole_word : MatchMode::contains,
                                   ignore_marks, VerseFilter{.sura = sura_filter});
    std::vector<Outcome> outcomes;
    for (const SearchHit& hit : find_hits(records, search_query)) {
        outcomes.push_back({static_cast<std::size_t>(hit.record.get() - records->data()),
                            hit.arabic_count, hit.indonesia_count});
    }
    return outcomes;
}

bool operator==(const Outcome& a, const Outcome& b) {
    return a.record == b.record && a.arabic_count == b.arabic_count &&
           a.indonesia_count == b.indonesia_count;
}

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "{record " << o.record << ", " << o.arabic_count << ", " << o.indonesia_count << "}";
}

using Hits = std::vector<Outcome>;

TEST(FindHits, CountsTheNamedSidesOnly) {
    const SharedRecords records = sample_records();
    const std::string_view allah_with_marks = "\u0671\u0644\u0644\u0651\u064E\u0647\u0650";
    EXPECT_EQ(search(records, allah_with_marks, "Semua"), (Hits{{0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(search(records, allah_with_marks, "Indonesia"), Hits{});
    EXPECT_EQ(search(records, "allah", "Semua"), (Hits{{0, 0, 1}, {1, 0, 2}}));
    EXPECT_EQ(search(records, "allah", "Arab"), Hits{});
    EXPECT_EQ(search(records, "allah", "Lainnya"), Hits{});
}

TEST(FindHits, MatchesWholeWordsOrContainedText) {
    const SharedRecords records = sample_records();
    EXPECT_EQ(search(records, "RAHMAT", "Semua", true), (Hits{{1, 0, 1}, {2, 0, 1}}));
    EXPECT_EQ(search(records, "RAHMAT", "Semua", false), (Hits{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}));
    // "لا" ends the second verse and is inside the word of the third.
    EXPECT_EQ(search(records, "\u0644\u0627", "Arab", true), (Hits{{1, 1, 0}}));
    EXPECT_EQ(search(records, "\u0644\u0627", "Arab", false), (Hits{{1, 1, 0}, {2, 1, 0}}));
}

TEST(FindHits, AppliesTheMarksSettingToQueryAndVersesAlike) {
    const SharedRecords records = sample_records();
    // Marks ignored: with and without harakat the same.
    EXPECT_EQ(search(records, "\u0628\u0633\u0645", "Arab"), (Hits{{0, 1, 0}}));
    EXPECT_EQ(search(records, "\u0628\u0650\u0633\u0652\u0645\u0650", "Arab"), (Hits{{0, 1, 0}}));
    // Marks kept: a bare query finds the word with any marks, a marked one
    // only where its marks stand.
    EXPECT_EQ(search(records, "\u0628\u0633\u0645", "Arab", true, false), (Hits{{0, 1, 0}}));
    EXPECT_EQ(search(records, "\u0628\u0650\u0633\u0652\u0645\u0650", "Arab", true, false),
              (Hits{{0, 1, 0}}));
    EXPECT_EQ(search(records, "\u0628\u064E\u0633\u0645", "Arab", true, false), Hits{});
    // ٱللَّهِ and ٱللَّهُ: the case ending tells the two verses apart, in
    // both modes; the bare word finds both.
    const std::string_view allah_genitive = "\u0671\u0644\u0644\u0651\u064E\u0647\u0650";
    EXPECT_EQ(search(records, allah_genitive, "Arab", true, false), (Hits{{0, 1, 0}}));
    EXPECT_EQ(search(records, allah_genitive, "Arab", false, false), (Hits{{0, 1, 0}}));
    EXPECT_EQ(search(records, allah_genitive, "Arab", true, true), (Hits{{0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(search(records, "\u0627\u0644\u0644\u0647", "Arab", true, false),
              (Hits{{0, 1, 0}, {1, 1, 0}}));
    // مَن is not مِن; مِنْ finds the noon without a vowel.
    EXPECT_EQ(search(records, "\u0645\u064E\u0646", "Arab", true, false), Hits{});
    EXPECT_EQ(search(records, "\u0645\u0650\u0646\u0652", "Arab", true, false), (Hits{{3, 1, 0}}));
}

TEST(FindHits, AdmitsOnlyTheFilteredSura) {
    const SharedRecords records = sample_records();
    EXPECT_EQ(search(records, "dan", "Semua", true, true, 2), (Hits{{1, 0, 1}}));
    EXPECT_EQ(search(records, "dan", "Semua", true, true, 0), (Hits{{2, 0, 1}}));
    EXPECT_EQ(search(records, "dan", "Semua", true, true, 9), Hits{});
    EXPECT_EQ(search(records, "dan", "Semua"), (Hits{{1, 0, 1}, {2, 0, 1}}));
}

TEST(FindHits, ASideWithAnEmptyQueryFormCountsNothing) {
    const SharedRecords records = sample_records();
    // U+005F is empty in the Arabic form and itself in the Indonesian one.
    EXPECT_EQ(search(records, "_", "Semua", false), (Hits{{2, 0, 1}}));
    EXPECT_EQ(search(records, "_", "Arab", false), Hits{});
    EXPECT_EQ(search(records, "?!", "Semua", false), Hits{});
}

TEST(FindHits, KeepsFileOrderAndSharesTheRecords) {
    const SharedRecords records = sample_records();
    const SearchQuery settings("allah", {false, true}, MatchMode::whole_word, true, {});
    const HitList hits = find_hits(records, settings);
    ASSERT_EQ(hits.size(), 2U);
    // The verse with more occurrences stays second.
    EXPECT_EQ(hits[0].record.get(), &(*records)[0]);
    EXPECT_EQ(hits[1].record.get(), &(*records)[1]);
    EXPECT_EQ(hits[1].total_count(), 2U);
    EXPECT_EQ(records.use_count(), 3);
    // The hits keep the whole list alive once the list itself is let go.
    SharedRecords owner = sample_records();
    const HitList kept = find_hits(owner, settings);
    owner.reset();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[1].record->translation, "Allah, Allah dan rahmat-Nya");
    EXPECT_TRUE(find_hits(nullptr, settings).empty());
}

} // namespace
} // namespace tavrilo
