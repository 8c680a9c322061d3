// The spans of a hit on worked cases: one per counted occurrence, whole
// letters with their marks, overlapping where whole-word windows overlap.
#include "search/hit_spans.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

void PrintTo(const TextSpan& span, std::ostream* out) {
    *out << '[' << span.start << ", " << span.end << ')';
}

namespace {

using Spans = std::vector<TextSpan>;

struct SpanCase {
    std::string_view name;
    std::string_view stored;
    std::string_view query;
    bool whole_word;
    bool ignore_marks;
    Spans expected;
};

// ٱللَّهِ: alef wasla, lam, lam, shadda, fatha, heh, kasra.
constexpr std::string_view ALLAH = "\u0671\u0644\u0644\u0651\u064E\u0647\u0650";
// 1:1 as the bundled data writes it, the sukun as U+06E1.
constexpr std::string_view BISMILLAH =
    "\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
    "\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650 "
    "\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650";

const SpanCase ARABIC_CASES[] = {
    {"the whole word with its last mark", ALLAH, "\u0627\u0644\u0644\u0647", true, true, {{0, 7}}},
    {"inside the word, with the marks on the second lam",
     ALLAH,
     "\u0644\u0644",
     false,
     true,
     {{1, 5}}},
    // With the marks kept a word stays whole, and a span covers the stored
    // letters of its match with all their marks.
    {"marks kept: a letter is no word", ALLAH, "\u0647", true, false, {}},
    {"marks kept: a bare letter inside the word", ALLAH, "\u0647", false, false, {{5, 7}}},
    {"marks kept: the whole word with its marks", ALLAH, ALLAH, true, false, {{0, 7}}},
    {"marks kept: the lam with shadda and fatha, not the bare one",
     ALLAH,
     "\u0644\u0651\u064E",
     false,
     false,
     {{2, 5}}},
    {"marks kept: another vowel on the heh finds nothing",
     ALLAH,
     "\u0627\u0644\u0644\u0647\u064E",
     true,
     false,
     {}},
    {"marks kept: the whole of ar-rahman in the bismillah",
     BISMILLAH,
     "\u0671\u0644\u0631\u064E\u0651\u062D\u0652\u0645\u064E\u0670\u0646\u0650",
     true,
     false,
     {{15, 27}}},
    {"the table's alef forms and the maksura",
     "\u0623\u0649 \u0622",
     "\u0627",
     false,
     true,
     {{0, 1}, {3, 4}}},
    {"the marks on a tatweel after the letter are the tatweel's",
     "\u0628\u0640\u064E\u0654",
     "\u0628",
     false,
     true,
     {{0, 1}}},
    {"a tatweel between letters is inside the span",
     "\u0633\u0640\u0644",
     "\u0633\u0644",
     true,
     true,
     {{0, 3}}},
    {"waw with hamza above decomposes into a waw",
     "\u0645\u0624\u0645\u0646",
     "\u0648",
     false,
     true,
     {{1, 2}}},
    // بالله الله: containment finds both, whole words only the second.
    {"containment inside a longer word",
     "\u0628\u0627\u0644\u0644\u0647 \u0627\u0644\u0644\u0647",
     "\u0627\u0644\u0644\u0647",
     false,
     true,
     {{1, 5}, {6, 10}}},
    {"whole words skip the longer word",
     "\u0628\u0627\u0644\u0644\u0647 \u0627\u0644\u0644\u0647",
     "\u0627\u0644\u0644\u0647",
     true,
     true,
     {{6, 10}}},
};

const SpanCase TRANSLATION_CASES[] = {
    {"overlapping whole-word windows", "a a a", "a a", true, true, {{0, 3}, {2, 5}}},
    {"non-overlapping containment", "a a a", "a a", false, true, {{0, 3}}},
    {"sayang holds yang", "sayang yang", "yang", false, true, {{2, 6}, {7, 11}}},
    {"a phrase across punctuation and case",
     "Orang-orang yang, beriman",
     "ORANG YANG",
     true,
     true,
     {{6, 16}}},
    {"a decomposed accent goes with its letter",
     "cafe\u0301 ok",
     "caf\u00E9",
     true,
     true,
     {{0, 5}}},
    {"a letter that folds into two", "Stra\u00DFe", "strasse", true, true, {{0, 6}}},
    {"matches inside one stored letter share it",
     "Stra\u00DFe",
     "s",
     false,
     true,
     {{0, 1}, {4, 5}, {4, 5}}},
    {"an ill-formed byte counts as one code point", "\xFF yang", "yang", true, true, {{2, 6}}},
};

std::string describe(const SpanCase& c) {
    return std::string(c.name) + " (" + std::string(c.query) + ")";
}

TEST(FindHitSpans, ArabicSpansOnWorkedCases) {
    for (const SpanCase& c : ARABIC_CASES) {
        AyaRecord record;
        record.arabic = c.stored;
        const SearchQuery settings(c.query, {true, false},
                                   c.whole_word ? MatchMode::whole_word : MatchMode::contains,
                                   c.ignore_marks, {});
        const HitSpans spans = find_hit_spans(record, settings);
        EXPECT_EQ(spans.arabic, c.expected) << describe(c);
        EXPECT_TRUE(spans.translation.empty()) << describe(c);
    }
}

TEST(FindHitSpans, TranslationSpansOnWorkedCases) {
    for (const SpanCase& c : TRANSLATION_CASES) {
        AyaRecord record;
        record.translation = c.stored;
        const SearchQuery settings(c.query, {false, true},
                                   c.whole_word ? MatchMode::whole_word : MatchMode::contains,
                                   c.ignore_marks, {});
        const HitSpans spans = find_hit_spans(record, settings);
        EXPECT_EQ(spans.translation, c.expected) << describe(c);
        EXPECT_TRUE(spans.arabic.empty()) << describe(c);
    }
}

TEST(FindHitSpans, ReadsOnlyTheSidesThatTheSearchReads) {
    AyaRecord record;
    record.arabic = ALLAH;
    record.translation = "Allah";
    SearchQuery settings("Allah", {true, true}, MatchMode::whole_word, true, {});
    // The Latin query finds nothing in the Arabic text.
    EXPECT_EQ(find_hit_spans(record, settings).translation, (Spans{{0, 5}}));
    EXPECT_TRUE(find_hit_spans(record, settings).arabic.empty());
    settings = SearchQuery("Allah", {true, false}, MatchMode::whole_word, true, {});
    EXPECT_TRUE(find_hit_spans(record, settings).translation.empty());
    // A query whose normal form is empty on a side gives that side nothing.
    settings = SearchQuery("?!", {true, true}, MatchMode::contains, true, {});
    const HitSpans none = find_hit_spans(record, settings);
    EXPECT_TRUE(none.arabic.empty() && none.translation.empty());
}

} // namespace
} // namespace tavrilo
