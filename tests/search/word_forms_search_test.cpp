// The search in word-forms mode: the counts and hits of find_hits, the
// spans over whole tokens, and a query made without the families.
#include "search/hit_spans.h"
#include "search/verse_search.h"
#include "word_forms/word_families.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavrilo {
namespace {

SharedRecords sample_records() {
    auto verse = [](std::int64_t aya, std::string arabic, std::string translation) {
        return AyaRecord{1, "Al-Fatihah", aya, std::move(arabic), std::move(translation), ""};
    };
    return std::make_shared<const RecordList>(RecordList{
        verse(1, "أَقِيمُواْ ٱلصَّلَوٰةَ وَٱلصَّلَوٰةِ", "Maha Pengampun lagi Maha Penyayang"),
        verse(2, "صَلَاتِهِمۡ صَلَوٰةٍ", "mohon ampunan, ampun dan mengampuni"),
        verse(3, "بِسۡمِ ٱللَّهِ", "Dengan nama Allah"),
    });
}

SearchQuery forms_query(std::string_view text, const std::shared_ptr<const WordFamilies>& families,
                        bool ignore_marks = true) {
    return {text, {}, MatchMode::word_forms, ignore_marks, {}, families};
}

TEST(WordFormsSearch, EveryFormOfTheWordCounts) {
    const SharedRecords records = sample_records();
    const auto families = std::make_shared<const WordFamilies>(*records);
    const HitList ampun = find_hits(records, forms_query("ampun", families));
    ASSERT_EQ(ampun.size(), 2u);
    EXPECT_EQ(ampun[0].indonesia_count, 1u); // Pengampun
    EXPECT_EQ(ampun[1].indonesia_count, 3u); // ampunan, ampun, mengampuni
    const HitList salat = find_hits(records, forms_query("الصلاة", families));
    ASSERT_EQ(salat.size(), 2u);
    EXPECT_EQ(salat[0].arabic_count, 2u);
    EXPECT_EQ(salat[1].arabic_count, 2u);
    // A phrase: consecutive tokens, each of its word's family.
    const HitList phrase = find_hits(records, forms_query("maha ampun", families));
    ASSERT_EQ(phrase.size(), 1u);
    EXPECT_EQ(phrase[0].indonesia_count, 1u);
    // The marks are ignored in this mode whatever the query says.
    const SearchQuery marked = forms_query("الصلاة", families, false);
    EXPECT_TRUE(marked.ignore_marks());
    EXPECT_EQ(find_hits(records, marked).size(), 2u);
}

// The verses' tokens' families are kept for each families object: the same
// records searched against other families count against those.
TEST(WordFormsSearch, EachFamiliesCountsWithItsOwnTokens) {
    const SharedRecords records = sample_records();
    const auto own = std::make_shared<const WordFamilies>(*records);
    auto other = std::make_shared<const WordFamilies>(RecordList{
        {1, "Al-Fatihah", 1, "صَلَوٰةٍ", "ampun lagi sayang", ""},
    });
    EXPECT_EQ(find_hits(records, forms_query("ampun", own)).size(), 2u);
    // Here only the token "ampun" itself is of the family.
    const HitList ampun = find_hits(records, forms_query("ampun", other));
    ASSERT_EQ(ampun.size(), 1u);
    EXPECT_EQ(ampun[0].indonesia_count, 1u);
    // Families made anew after the first are gone still count right.
    other.reset();
    other = std::make_shared<const WordFamilies>(*records);
    EXPECT_EQ(find_hits(records, forms_query("ampun", other)).size(), 2u);
    EXPECT_EQ(find_hits(records, forms_query("ampun", own)).size(), 2u);
}

TEST(WordFormsSearch, SpansCoverWholeTokens) {
    const SharedRecords records = sample_records();
    const auto families = std::make_shared<const WordFamilies>(*records);
    const HitSpans spans = find_hit_spans((*records)[1], forms_query("ampun الصلاة", families));
    EXPECT_TRUE(spans.arabic.empty()); // no phrase of the two there
    const HitSpans ampun = find_hit_spans((*records)[1], forms_query("ampun", families));
    EXPECT_EQ(ampun.translation,
              (std::vector<TextSpan>{{6, 13}, {15, 20}, {25, 35}})); // ampunan, ampun, mengampuni
    const HitSpans salat = find_hit_spans((*records)[0], forms_query("صلاة", families));
    ASSERT_EQ(salat.arabic.size(), 2u);
    EXPECT_EQ(salat.arabic[0].start, 11u); // ٱلصَّلَوٰةَ with its last fatha
    EXPECT_EQ(salat.arabic[0].end, 22u);
}

TEST(WordFormsSearch, WithoutFamiliesTheModeReadsNothing) {
    const SharedRecords records = sample_records();
    const SearchQuery query = forms_query("ampun", nullptr);
    EXPECT_FALSE(query.reads_arabic());
    EXPECT_FALSE(query.reads_indonesian());
    EXPECT_TRUE(find_hits(records, query).empty());
}

} // namespace
} // namespace tavrilo
