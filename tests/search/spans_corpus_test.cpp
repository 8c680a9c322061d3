// The spans against the counts over the whole bundled data file: for a table
// of queries, in both modes, with marks ignored and kept and for each field
// choice, every verse has one span per counted occurrence, each span is whole
// letters with their marks and holds the query in its own normal form, and
// the fast and the plain tracing give the same spans (and the bytes of the
// normal forms).
#include "search/hit_spans.h"
#include "search/verse_search.h"
#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"
#include "text_matching/plain_traces.h"
#include "verse_data/quran_xml.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unicode/utf8.h>
#include <vector>

namespace tavrilo {

void PrintTo(const TextSpan& span, std::ostream* out) {
    *out << '[' << span.start << ", " << span.end << ')';
}

namespace {

constexpr std::string_view QUERIES[] = {
    "\u0627\u0644\u0644\u0647",                                                 // الله
    "\u0671\u0644\u0644\u0651\u064E\u0647\u0650",                               // ٱللَّهِ
    "\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650", // ٱلرَّحۡمَٰنِ
    "\u0628\u0633\u0645 \u0627\u0644\u0644\u0647",                              // بسم الله
    "\u0645\u0646",                                                             // من
    "\u064A",                   // ي, also alef maksura
    "\u0644",                   // ل
    "\u0645\u0624\u0645\u0646", // مؤمن
    // Marked words, whose marks count when they are kept.
    "\u0645\u064E\u0646",                                                 // مَن
    "\u0645\u0650\u0646\u06E1",                                           // مِنۡ
    "\u0671\u0644\u0635\u0651\u064E\u0644\u064E\u0648\u0670\u0629\u064E", // ٱلصَّلَوٰةَ
    "yang",
    "Allah",
    "orang-orang yang beriman",
    "an",
    "Al-Qur'an",
};

const RecordList& records() {
    static const RecordList loaded = load_quran_xml(TAVRILO_BUNDLED_DATA_FILE);
    return loaded;
}

std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), pos, text.size(), c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

std::string utf8(const std::vector<char32_t>& text, TextSpan span) {
    std::string out;
    for (std::size_t i = span.start; i < span.end; ++i) {
        std::array<std::uint8_t, 4> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes.data(), length, text[i]);
        out.append(reinterpret_cast<const char*>(bytes.data()), length);
    }
    return out;
}

// One side of one verse, traced both ways for both marks settings.
struct TracedSide {
    std::string_view stored;
    std::vector<char32_t> code_points;
    std::array<TracedForm, 2> fast; // [ignore_marks], the Indonesian side twice
    std::array<TracedForm, 2> plain;
    std::string (*normal_form)(std::string_view, bool);
};

std::string arabic_form(std::string_view text, bool ignore_marks) {
    return normalize_arabic(text, ignore_marks);
}

std::string indonesian_form(std::string_view text, bool /*ignore_marks*/) {
    return normalize_indonesian(text);
}

struct Search {
    std::string_view query;
    bool whole_word;
    bool ignore_marks;
    // The normal forms of the query, and what find_hits counted in every
    // verse, Arabic and Indonesian, with the field "Semua".
    std::array<std::string, 2> forms;
    std::vector<std::array<std::size_t, 2>> counts;
};

std::vector<Search> searches_with_counts(const SharedRecords& shared) {
    std::vector<Search> searches;
    for (const std::string_view query : QUERIES) {
        for (const bool whole_word : {true, false}) {
            for (const bool ignore_marks : {true, false}) {
                Search search{query,
                              whole_word,
                              ignore_marks,
                              {normalize_arabic(query, ignore_marks), normalize_indonesian(query)},
                              std::vector<std::array<std::size_t, 2>>(shared->size())};
                const SearchQuery settings(query, {true, true},
                                           whole_word ? MatchMode::whole_word : MatchMode::contains,
                                           ignore_marks, {});
                for (const SearchHit& hit : find_hits(shared, settings)) {
                    search.counts[static_cast<std::size_t>(hit.record.get() - shared->data())] = {
                        hit.arabic_count, hit.indonesia_count};
                }
                searches.push_back(std::move(search));
            }
        }
    }
    return searches;
}

// The spans of the query's form in one traced side, by the comparison that
// the search makes there: unit by unit on the Arabic side with marks kept.
std::vector<TextSpan> spans_in(const TracedSide& side, const TracedForm& traced,
                               std::string_view query_form, const Search& search, bool marked) {
    if (marked) {
        return spans_of_places(
            side.stored, traced,
            places_with_marks(traced.text, MarkedNeedle(query_form), search.whole_word));
    }
    return match_spans(side.stored, traced, query_form, search.whole_word);
}

// Checks the spans of one side against its count and the rules of a span;
// stops the test at the first fault, so that one fault does not print thousands.
void expect_good_spans(const TracedSide& side, const std::vector<TextSpan>& spans,
                       std::size_t count, const Search& search, std::string_view query_form,
                       bool marked) {
    ASSERT_EQ(spans.size(), count) << side.stored;
    const std::size_t length = side.code_points.size();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TextSpan span = spans[i];
        ASSERT_LT(span.start, span.end) << side.stored;
        ASSERT_LE(span.end, length) << side.stored;
        ASSERT_FALSE(is_combining_mark(side.code_points[span.start])) << side.stored;
        ASSERT_TRUE(span.end == length || !is_combining_mark(side.code_points[span.end]))
            << side.stored;
        const std::string form =
            side.normal_form(utf8(side.code_points, span), search.ignore_marks);
        if (marked) {
            // The stored letters of the span, with all their marks, are a
            // match by themselves: the whole of it for a whole word.
            ASSERT_GE(count_with_marks(form, MarkedNeedle(query_form), search.whole_word), 1U)
                << side.stored << " [" << span.start << ", " << span.end;
            ASSERT_TRUE(!search.whole_word ||
                        normalize_arabic(form, true) == normalize_arabic(query_form, true))
                << side.stored << " [" << span.start << ", " << span.end;
        } else if (search.whole_word) {
            ASSERT_EQ(form, query_form) << side.stored << " [" << span.start << ", " << span.end;
        } else {
            ASSERT_NE(form.find(query_form), std::string::npos)
                << side.stored << " [" << span.start << ", " << span.end;
        }
        if (i > 0) {
            ASSERT_LE(spans[i - 1].start, span.start) << side.stored;
            if (!search.whole_word) {
                ASSERT_LE(spans[i - 1].end, span.start) << side.stored;
            }
        }
    }
}

TEST(BundledData, SpansAgreeWithTheCountsForEveryVerse) {
    const auto shared = std::make_shared<const RecordList>(records());
    ASSERT_EQ(shared->size(), 6236U);
    const std::vector<Search> searches = searches_with_counts(shared);
    std::array<std::size_t, 2> spans_seen{};
    for (std::size_t v = 0; v < shared->size(); ++v) {
        const AyaRecord& record = (*shared)[v];
        std::array<TracedSide, 2> sides{};
        sides[0] = {record.arabic, code_points(record.arabic), {}, {}, &arabic_form};
        sides[1] = {record.translation, code_points(record.translation), {}, {}, &indonesian_form};
        for (const bool ignore_marks : {false, true}) {
            sides[0].fast[ignore_marks] = trace_arabic(record.arabic, ignore_marks);
            sides[0].plain[ignore_marks] = detail::trace_arabic_plain(record.arabic, ignore_marks);
        }
        // The Indonesian form does not look at the marks setting.
        sides[1].fast = {trace_indonesian(record.translation), {}};
        sides[1].plain = {detail::trace_indonesian_plain(record.translation), {}};
        sides[1].fast[1] = sides[1].fast[0];
        sides[1].plain[1] = sides[1].plain[0];
        // Each traced form holds the bytes of its normal form, both ways.
        for (const TracedSide& side : sides) {
            for (const bool ignore_marks : {false, true}) {
                const std::string form = side.normal_form(side.stored, ignore_marks);
                ASSERT_EQ(side.fast[ignore_marks].text, form) << side.stored;
                ASSERT_EQ(side.plain[ignore_marks].text, form) << side.stored;
            }
        }
        for (const Search& search : searches) {
            for (std::size_t s = 0; s < 2; ++s) {
                const TracedSide& side = sides[s];
                const std::string_view query_form = search.forms[s];
                if (query_form.empty()) {
                    ASSERT_EQ(search.counts[v][s], 0U);
                    continue;
                }
                const bool marked = s == 0 && !search.ignore_marks;
                const std::vector<TextSpan> fast =
                    spans_in(side, side.fast[search.ignore_marks], query_form, search, marked);
                ASSERT_NO_FATAL_FAILURE(
                    expect_good_spans(side, fast, search.counts[v][s], search, query_form, marked))
                    << record.sura_index << ':' << record.aya_index << " \"" << search.query
                    << "\" whole_word " << search.whole_word << " ignore_marks "
                    << search.ignore_marks;
                ASSERT_EQ(
                    spans_in(side, side.plain[search.ignore_marks], query_form, search, marked),
                    fast)
                    << record.sura_index << ':' << record.aya_index << " \"" << search.query << '"';
                spans_seen[s] += fast.size();
            }
        }
    }
    // The table finds plenty on both sides.
    EXPECT_GT(spans_seen[0], 100000U);
    EXPECT_GT(spans_seen[1], 100000U);
}

// The search API over the hits of each field: the counted sides only.
TEST(BundledData, HitSpansFollowTheFieldChoice) {
    const auto shared = std::make_shared<const RecordList>(records());
    const struct {
        std::string_view query;
        bool ignore_marks;
    } cases[] = {{QUERIES[0], true}, {"yang", true}, {QUERIES[10], false}};
    for (const auto& [query, ignore_marks] : cases) {
        for (const bool whole_word : {true, false}) {
            for (const SearchSides field :
                 {SearchSides{true, true}, SearchSides{true, false}, SearchSides{false, true}}) {
                const SearchQuery settings(query, field,
                                           whole_word ? MatchMode::whole_word : MatchMode::contains,
                                           ignore_marks, {});
                for (const SearchHit& hit : find_hits(shared, settings)) {
                    const HitSpans spans = find_hit_spans(*hit.record, settings);
                    ASSERT_EQ(spans.arabic.size(), hit.arabic_count)
                        << query << ' ' << field.arabic << field.indonesian;
                    ASSERT_EQ(spans.translation.size(), hit.indonesia_count)
                        << query << ' ' << field.arabic << field.indonesian;
                }
            }
        }
    }
}

} // namespace
} // namespace tavrilo
