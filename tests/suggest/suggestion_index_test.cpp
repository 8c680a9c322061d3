// The suggestion index on small record lists: its counts against the search
// itself, and suggestions that follow the records they were built from.
#include "base/whitespace.h"
#include "sample_verse.h"
#include "searched_count.h"
#include "suggest/index/suggestion_index_in_background.h"
#include "suggest/index/whole_word_count.h"
#include "suggest/suggestions.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// A whole-word query with marks ignored on both sides, as the window starts.
SearchQuery any_side(std::string_view text) {
    return {text, {}, MatchMode::whole_word, true, {}};
}

constexpr auto* verse = &testing::sample_verse;

SharedRecords sample() {
    return std::make_shared<const RecordList>(RecordList{
        verse(1, 1, "يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ أَقِيمُواْ ٱلصَّلَوٰةَ",
              "Wahai orang-orang yang beriman, laksanakanlah salat"),
        verse(1, 2, "وَأَقِيمُواْ ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ ۚ salat", "Fir'aun dan Rasul Allah, a a a"),
        verse(2, 1, "ٱلصَّلَوٰةَ ٱلصَّلَوٰةَ بِهِۦ", "salat salat, Fir'aun (Fir'aun) dan Rasul; Allah"),
        verse(2, 2, "بِهِ لَهُۥ", "a a kisas, Luṭ dan Lut"),
        // Whitespace beyond ASCII, a dash whose first byte could start one,
        // and malformed UTF-8 next to spaces.
        verse(2, 3, "بِهِۦ\u2003لَهُۥ\u00A0بِهِ\u3000\xE2\x80 بِهِ\xD8",
              "salat\u00A0salat\u2014salat\xE2\x80 salat \xC2"
              "a\u2028Allah\u2029\xF0\x9F"),
    });
}

TEST(SuggestionIndex, CountsAsTheSearchDoes) {
    const SharedRecords records = sample();
    const SuggestionIndex index(records);
    const std::string_view texts[] = {
        "ٱلصَّلَوٰةَ", "الصلوة",  "أَقِيمُواْ ٱلصَّلَوٰةَ", "salat",       "Salat",  "a a",
        "a",      "Fir'aun", "fir aun",       "Rasul Allah", "bihi",   "بِهِۦ",
        "",       "?!",      "الصلوة salat",  "salat salat", "لَهُۥ بِهِ", "Allah"};
    for (const SearchSides sides :
         {SearchSides{true, true}, SearchSides{true, false}, SearchSides{false, true}}) {
        for (const std::optional<std::int64_t> sura :
             {std::optional<std::int64_t>{}, std::optional<std::int64_t>{1},
              std::optional<std::int64_t>{2}, std::optional<std::int64_t>{3}}) {
            for (const std::string_view text : texts) {
                SCOPED_TRACE(std::string(text));
                const WholeWordCount expected = searched(records, text, sides, sura);
                const WholeWordCount counted = count_whole_words(
                    index, SearchQuery(text, sides, MatchMode::whole_word, true, {.sura = sura}));
                EXPECT_EQ(counted.verses, expected.verses);
                EXPECT_EQ(counted.occurrences, expected.occurrences);
            }
        }
    }
}

// The counts of each token, made without its places, say what its places do.
TEST(SuggestionIndex, CountsEachTokenAsItsPlacesDo) {
    const SuggestionIndex index(sample());
    for (const SideIndex* side : {&index.arabic(), &index.indonesian()}) {
        ASSERT_EQ(side->token_counts.size(), side->token_count);
        for (TokenId token = 0; token < side->token_count; ++token) {
            SCOPED_TRACE(std::string(side->token(token)));
            std::vector<std::uint32_t> verses;
            for (const VersePlace& place : side->token_places[token]) {
                verses.push_back(place.verse);
            }
            const std::size_t occurrences = verses.size();
            verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
            EXPECT_EQ(side->token_counts[token].occurrences, occurrences);
            EXPECT_EQ(side->token_counts[token].verses, verses.size());
        }
    }
}

// Every run of text between whitespace that has letters is one word of the
// index, whatever the whitespace and however malformed the text around it.
TEST(SuggestionIndex, CutsWordsWhereTheSearchCutsThem) {
    const SharedRecords records = sample();
    const SuggestionIndex index(records);
    for (std::size_t verse = 0; verse < records->size(); ++verse) {
        const AyaRecord& record = (*records)[verse];
        std::size_t arabic = 0;
        for (const std::string_view raw : split_tokens(record.arabic)) {
            arabic += normalize_arabic(raw, true).empty() ? 0 : 1;
        }
        std::size_t translation = 0;
        for (const std::string_view raw : split_tokens(record.translation)) {
            translation += normalize_indonesian(raw).empty() ? 0 : 1;
        }
        EXPECT_EQ(index.arabic().verse_words[verse].size(), arabic) << verse;
        EXPECT_EQ(index.indonesian().verse_words[verse].size(), translation) << verse;
    }
}

std::string first_text(const SuggestionIndex& index, std::string_view query) {
    const std::vector<Suggestion> suggestions = suggest(index, any_side(query));
    return suggestions.empty() ? std::string() : suggestions.front().text;
}

TEST(SuggestionIndex, JoinsAndSplitsWordsAsTheTextWritesThem) {
    const SuggestionIndex index(sample());
    // The vocative written apart, a phrase of three typed words.
    EXPECT_EQ(first_text(index, "يا أيها الذين آمنوا"), "يَٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ");
    // An apostrophe left out: the text's word is two tokens.
    EXPECT_EQ(first_text(index, "Firaun"), "Fir'aun");
    EXPECT_EQ(first_text(index, "rosul alloh"), "Rasul Allah");
    EXPECT_EQ(first_text(index, "الصلاة"), "ٱلصَّلَوٰةَ");
}

TEST(SuggestionIndex, FollowsTheRecordsItWasBuiltFrom) {
    const SuggestionIndex first(sample());
    const SuggestionIndex second(std::make_shared<const RecordList>(
        RecordList{verse(1, 1, "ٱلزَّكَوٰةَ", "zakat"), verse(1, 2, "ٱلزَّكَوٰةِ", "zakat")}));
    EXPECT_EQ(first_text(first, "الصلاة"), "ٱلصَّلَوٰةَ");
    EXPECT_EQ(first_text(second, "الصلاة"), "");
    EXPECT_EQ(first_text(second, "الزكاة"), "ٱلزَّكَوٰةَ");
    // A reference to a verse that only the other file has.
    const auto reference = suggest(second, any_side("2:1"));
    EXPECT_TRUE(reference.empty());
    const auto in_first = suggest(first, any_side("2:1"));
    ASSERT_EQ(in_first.size(), 1U);
    EXPECT_EQ(in_first.front().record, 2U);
}

TEST(SuggestionIndexInBackground, IsTheIndexOfTheRecordsItWasStartedWith) {
    const SharedRecords records = sample();
    const SuggestionIndexInBackground none;
    EXPECT_FALSE(none.is_for(records));
    SuggestionIndexInBackground building(records);
    EXPECT_TRUE(building.is_for(records));
    EXPECT_FALSE(building.is_for(sample()));
    EXPECT_EQ(building.get().records(), records);
    EXPECT_EQ(first_text(building.get(), "الصلاة"), "ٱلصَّلَوٰةَ");
    // Replaced while its worker may still be at work.
    building = SuggestionIndexInBackground(sample());
    EXPECT_EQ(first_text(building.get(), "Firaun"), "Fir'aun");
}

TEST(SuggestionIndexInBackground, TakesTheIndexFromItsSourceOnlyForItsOwnRecords) {
    const SharedRecords records = sample();
    const auto given = std::make_shared<const SuggestionIndex>(records);
    const SuggestionIndexInBackground taken(records, [given] { return given; });
    EXPECT_EQ(&taken.get(), given.get());
    EXPECT_NE(taken.families(), nullptr); // made from the index it took

    // An index of other records, or none, is no index of these: built instead.
    const auto other = std::make_shared<const SuggestionIndex>(sample());
    const SuggestionIndexInBackground not_theirs(records, [other] { return other; });
    EXPECT_EQ(not_theirs.get().records(), records);
    const SuggestionIndexInBackground nothing(
        records, [] { return std::shared_ptr<const SuggestionIndex>(); });
    EXPECT_EQ(nothing.get().records(), records);
    EXPECT_EQ(first_text(nothing.get(), "الصلاة"), "ٱلصَّلَوٰةَ");
}

TEST(SuggestionIndex, AnEmptyRecordListSuggestsNothing) {
    const SuggestionIndex index(std::make_shared<const RecordList>());
    EXPECT_TRUE(suggest(index, any_side("2:255")).empty());
    EXPECT_TRUE(suggest(index, any_side("sholat")).empty());
    const SuggestionIndex null_records(nullptr);
    EXPECT_TRUE(suggest(null_records, any_side("الصلاة")).empty());
}

} // namespace
} // namespace tavrilo
