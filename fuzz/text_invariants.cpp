/*
 * Tests the text matching, search and suggestion code on one pair of texts and returns a sentence
 * on the first property that fails, or nullopt when all hold. No expected results are stored: the
 * checks compare two routes to the same answer, or hold a result to a bound it cannot pass. The
 * raw pair goes through the general counters first. Then each text gets its normal forms, which
 * are checked themselves before the checks of counts and spans take them as given. The last checks
 * wrap the texts in small record lists and run whole searches, word-forms matching and suggestions
 * over them.
 */
#include "text_invariants.h"

#include "base/whitespace.h"
#include "search/hit_spans.h"
#include "search/verse_search.h"
#include "suggest/suggestions.h"
#include "text_matching/marked_units.h"
#include "text_matching/normal_forms.h"
#include "text_matching/occurrences.h"
#include "text_matching/plain_forms.h"
#include "text_matching/plain_traces.h"
#include "text_matching/traced_forms.h"
#include "word_forms/family_count.h"
#include "word_forms/word_families.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace tavrilo::fuzz {

namespace {

// The count means something only while `valid` is true: a scan that meets ill-formed bytes stops
// there, with only the code points before them counted.
struct Utf8Scan {
    bool valid = true;
    std::size_t code_points = 0;
};

// U8_NEXT moves `i` past one sequence and sets `c` below 0 where the bytes are ill-formed. An
// empty text is valid and has 0 code points, so callers that divide by the count must rule that
// out first.
Utf8Scan scan_utf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    Utf8Scan scan;
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            scan.valid = false;
            return scan;
        }
        ++scan.code_points;
    }
    return scan;
}

// The mask holds one bit for the character's general category, so a single AND tests all the
// letter and number categories at once. Combining marks are in neither group: U+064E, a nonspacing
// mark, is refused here.
bool is_alphanumeric(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// What a marks-kept Arabic form admits in a token: also the marks kept on
// the letters, each in the one spelling that the form writes.
bool is_alphanumeric_or_kept_mark(UChar32 c) {
    // The test `c > 0` comes first so that neither U+0000 nor a negative error value is ever taken
    // for a mark. A mark passes only if deciding_mark maps it to itself; one that maps to another
    // character is a spelling the form should not contain.
    return is_alphanumeric(c) ||
           (c > 0 && deciding_mark(static_cast<char32_t>(c)) == static_cast<char32_t>(c));
}

// Wider than the Arabic test by the underscore, which may stand inside a token of the Indonesian
// form.
bool is_word_character(UChar32 c) {
    return c == U'_' || is_alphanumeric(c);
}

// At least four hexadecimal digits, more where needed: 0x41 gives "U+0041" and 0x10FFFF gives
// "U+10FFFF". Even eight digits need only 11 bytes with the closing NUL, so 16 are enough.
std::string code_point_name(UChar32 c) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "U+%04X", static_cast<unsigned>(c));
    return buffer.data();
}

// Checks the shape every normal form has: well-formed UTF-8, tokens of the
// admitted characters, one U+0020 between them and none at either end.
std::optional<std::string> broken_shape(std::string_view form, const std::string& name,
                                        bool (*admitted)(UChar32)) {
    // Ill-formed bytes are ruled out first, so the loop below hands only real code points to
    // `admitted` and to the message.
    if (!scan_utf8(form).valid) {
        return name + " gives ill-formed UTF-8";
    }
    // The test for an empty form guards front() and back(), which may not be called on an empty
    // view. An empty form is a proper result, for a text with no tokens.
    if (!form.empty() && (form.front() == ' ' || form.back() == ' ')) {
        return name + " gives a space at one end";
    }
    if (form.find("  ") != std::string_view::npos) {
        return name + " gives two spaces in a row";
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(form.data());
    const auto length = static_cast<std::int32_t>(form.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // U+0020 alone is let through as a separator. A tab or a no-break space goes to
        // `admitted`, and none of the three predicates used here accepts it.
        if (c != U' ' && !admitted(c)) {
            return name + " keeps " + code_point_name(c) + " in a token";
        }
    }
    return std::nullopt;
}

// These relations hold for any bytes, well formed or not, so the same function serves the raw
// input and the normal forms. `name` only opens the message, to tell which texts were compared.
std::optional<std::string> broken_counts(std::string_view haystack, std::string_view needle,
                                         const std::string& name) {
    const std::size_t haystack_tokens = split_tokens(haystack).size();
    // Each match begins at a token of its own, so there cannot be more matches than tokens: in "a
    // a a" the needle "a" can count 3 at most.
    const std::size_t whole = count_token_sequence(haystack, needle);
    if (whole > haystack_tokens) {
        return name + ": count_token_sequence gives more matches than the haystack has tokens";
    }
    if (count_occurrences(haystack, needle, true) != whole) {
        return name + ": whole-word count_occurrences differs from count_token_sequence";
    }
    const std::size_t contained = count_occurrences(haystack, needle, false);
    // An empty needle must count 0. Taking it apart here also keeps the division below from
    // dividing by 0, since a well-formed needle that is not empty has at least one code point.
    if (needle.empty()) {
        if (contained != 0) {
            return name + ": an empty needle is counted";
        }
    } else {
        // Bytes that are not UTF-8 have no agreed code point count; the
        // bound is checked only where both texts are well formed.
        const Utf8Scan haystack_scan = scan_utf8(haystack);
        const Utf8Scan needle_scan = scan_utf8(needle);
        // The bound holds because counted places do not overlap: a haystack of 5 code points holds
        // a needle of 2 at most 5 / 2 = 2 times, so "aa" in "aaaaa" may not give 4.
        if (haystack_scan.valid && needle_scan.valid &&
            contained > haystack_scan.code_points / needle_scan.code_points) {
            return name + ": containment count exceeds what the haystack can hold";
        }
    }
    // A needle as long as the haystack fits in one place only. An empty haystack is left out, as
    // it would be an empty needle too and count 0.
    if (!haystack.empty() && count_occurrences(haystack, haystack, false) != 1) {
        return name + ": a text does not contain itself exactly once";
    }
    // The guard is on tokens, not bytes: a text made only of separators is not empty but has no
    // token sequence to find.
    if (haystack_tokens > 0 && count_token_sequence(haystack, haystack) != 1) {
        return name + ": a text's tokens do not occur exactly once in it";
    }
    return std::nullopt;
}

// The three forms of one text, empty until broken_forms fills them; the checks that follow read
// them instead of normalising again.
struct NormalFormsOfText {
    std::string arabic_bare;   // marks ignored
    std::string arabic_marked; // marks kept
    std::string indonesian;
};

// The marks-kept form without its kept marks: the marks-ignored form of the
// same text, if the kept marks are all that tells the two apart.
std::string without_kept_marks(std::string_view form) {
    std::string bare;
    for (std::size_t pos = 0; pos < form.size();) {
        const std::size_t start = pos;
        // U8_NEXT advances `pos`, so the bytes from `start` to `pos` are exactly the sequence just
        // read, whatever its length.
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(form.data()), pos, form.size(), c);
        // Ill-formed bytes are copied, not dropped, so that they still show up as a difference
        // when the result is compared with the marks-ignored form.
        if (c < 0 || deciding_mark(static_cast<char32_t>(c)) != static_cast<char32_t>(c)) {
            bare.append(form, start, pos - start);
        }
    }
    return bare;
}

// The marks-kept counter on marks-kept forms: a text holds itself once; the
// marks only narrow what the marks-ignored forms match; and a needle without
// marks counts what it counts with the marks ignored.
std::optional<std::string> broken_marked_counts(const NormalFormsOfText& haystack,
                                                const NormalFormsOfText& needle) {
    const MarkedNeedle marked(needle.arabic_marked);
    for (const bool whole_word : {true, false}) {
        const std::string mode = whole_word ? " in whole-word mode" : " in containment mode";
        const std::size_t kept = count_with_marks(haystack.arabic_marked, marked, whole_word);
        const std::size_t ignored =
            count_in_normal_forms(haystack.arabic_bare, needle.arabic_bare, whole_word);
        // Keeping the marks can only rule places out: where 2 places match with the marks ignored,
        // 0, 1 or 2 may match with them kept, but not 3.
        if (kept > ignored) {
            return "Arabic forms: more matches with the marks kept than ignored" + mode;
        }
        // Equal forms mean that the needle has no kept mark, so it sets no condition on the marks
        // of the haystack and both counts must be the same.
        if (needle.arabic_marked == needle.arabic_bare && kept != ignored) {
            return "Arabic forms: a needle without marks counts otherwise with the marks kept" +
                   mode;
        }
        if (!haystack.arabic_marked.empty() &&
            count_with_marks(haystack.arabic_marked, MarkedNeedle(haystack.arabic_marked),
                             whole_word) != 1) {
            return "Arabic forms: a marks-kept form does not hold itself once" + mode;
        }
        // Counting and listing are separate calls; the spans are built from the list, so a
        // difference here would show as a wrong number of spans.
        if (places_with_marks(haystack.arabic_marked, marked, whole_word).size() != kept) {
            return "Arabic forms: places_with_marks differs from count_with_marks" + mode;
        }
    }
    return std::nullopt;
}

// The search's own counter, which relies on the texts being normal forms,
// must agree with the general one on them.
std::optional<std::string> broken_normal_form_counts(std::string_view haystack,
                                                     std::string_view needle,
                                                     const std::string& name) {
    // The general properties go first. If count_occurrences itself is wrong, the message then says
    // so, instead of reporting only that two counters differ.
    if (auto broken = broken_counts(haystack, needle, name)) {
        return broken;
    }
    for (const bool whole_word : {true, false}) {
        if (count_in_normal_forms(haystack, needle, whole_word) !=
            count_occurrences(haystack, needle, whole_word)) {
            return name + ": count_in_normal_forms differs from count_occurrences" +
                   (whole_word ? " in whole-word mode" : " in containment mode");
        }
    }
    return std::nullopt;
}

// The fast normal forms against their plain composition of ICU calls, and
// the forms written into a buffer that still holds an earlier text, as the
// search reuses its buffers.
std::optional<std::string> broken_fast_paths(std::string_view text,
                                             const NormalFormsOfText& forms) {
    // The plain versions serve as the reference, so any difference in bytes is a break, even where
    // both results would look well shaped.
    if (strip_marks(text) != detail::strip_marks_plain(text)) {
        return std::string("strip_marks differs from strip_marks_plain");
    }
    if (forms.arabic_bare != detail::normalize_arabic_plain(text, true)) {
        return std::string("normalize_arabic(marks ignored) differs from its plain form");
    }
    if (forms.arabic_marked != detail::normalize_arabic_plain(text, false)) {
        return std::string("normalize_arabic(marks kept) differs from its plain form");
    }
    if (forms.indonesian != detail::normalize_indonesian_plain(text)) {
        return std::string("normalize_indonesian differs from its plain form");
    }
    // The added words leave the buffer non-empty even when `text` is empty, so a writer that
    // appends, or fails to clear the buffer, is caught for every input.
    std::string reused = forms.indonesian + " sisa teks sebelumnya";
    normalize_arabic_into(text, true, reused);
    if (reused != forms.arabic_bare) {
        return std::string("normalize_arabic_into keeps part of the buffer's earlier text");
    }
    // The buffer now holds an Arabic form and is lengthened again, so the Indonesian writer too
    // starts from leftovers of another text.
    reused += " sisa teks sebelumnya";
    normalize_indonesian_into(text, reused);
    if (reused != forms.indonesian) {
        return std::string("normalize_indonesian_into keeps part of the buffer's earlier text");
    }
    return std::nullopt;
}

// All three forms are set before the first check can return, and the caller goes on to use them
// only when the result is nullopt.
std::optional<std::string> broken_forms(std::string_view text, NormalFormsOfText& forms) {
    forms.arabic_bare = normalize_arabic(text, true);
    forms.arabic_marked = normalize_arabic(text, false);
    forms.indonesian = normalize_indonesian(text);
    if (auto broken = broken_fast_paths(text, forms)) {
        return broken;
    }
    if (auto broken =
            broken_shape(forms.arabic_bare, "normalize_arabic(marks ignored)", is_alphanumeric)) {
        return broken;
    }
    if (auto broken = broken_shape(forms.arabic_marked, "normalize_arabic(marks kept)",
                                   is_alphanumeric_or_kept_mark)) {
        return broken;
    }
    if (auto broken = broken_shape(forms.indonesian, "normalize_indonesian", is_word_character)) {
        return broken;
    }
    // A normal form must be a fixed point: normalising it again gives the same bytes. Each form is
    // tried with the setting that made it, since the marks-kept form would rightly lose its marks
    // under the other one.
    if (normalize_arabic(forms.arabic_bare, true) != forms.arabic_bare) {
        return std::string("normalize_arabic(marks ignored) changes its own result");
    }
    if (normalize_arabic(forms.arabic_marked, false) != forms.arabic_marked) {
        return std::string("normalize_arabic(marks kept) changes its own result");
    }
    // This ties the two Arabic modes together. broken_marked_counts leans on it when it compares
    // counts across them, as both must then be counting over the same letters.
    if (without_kept_marks(forms.arabic_marked) != forms.arabic_bare) {
        return std::string(
            "normalize_arabic(marks kept) has other letters than with marks ignored");
    }
    if (normalize_indonesian(forms.indonesian) != forms.indonesian) {
        return std::string("normalize_indonesian changes its own result");
    }
    return std::nullopt;
}

// One verse that holds `text` on both sides.
SharedRecords one_verse_of(const std::string& text) {
    return std::make_shared<const RecordList>(RecordList{{
        .sura_index = 1,
        .sura_name = {},
        .aya_index = 1,
        .arabic = text,
        .translation = text,
        .bismillah = {},
    }});
}

// The search over one verse that holds the haystack on both sides gives the
// counts of the normal forms, and a hit exactly when one of them is above 0.
std::optional<std::string> broken_search(const TextPair& pair) {
    const std::string haystack(pair.haystack);
    const SharedRecords records = one_verse_of(haystack);
    // Trimmed once here, so that the search and the normal forms below start from the same query
    // text.
    const std::string_view query = trim(pair.needle);
    for (const bool whole_word : {true, false}) {
        for (const bool ignore_marks : {true, false}) {
            const SearchQuery search(query, {},
                                     whole_word ? MatchMode::whole_word : MatchMode::contains,
                                     ignore_marks, {});
            const HitList hits = find_hits(records, search);
            const std::string arabic_form = normalize_arabic(haystack, ignore_marks);
            const std::string arabic_query = normalize_arabic(query, ignore_marks);
            // The counter must fit the form: marks-kept forms need MarkedNeedle, which lets a
            // needle without marks match marked letters, while marks-ignored forms can be compared
            // as they are.
            const std::size_t arabic =
                ignore_marks
                    ? count_occurrences(arabic_form, arabic_query, whole_word)
                    : count_with_marks(arabic_form, MarkedNeedle(arabic_query), whole_word);
            const std::size_t indonesian = count_occurrences(
                normalize_indonesian(haystack), normalize_indonesian(query), whole_word);
            // The counts are unsigned, so their sum is 0 only when both are. Counts of 2 and 1
            // call for a single hit that carries 2 and 1; counts of 0 and 0 call for an empty
            // list, not a hit with zeros.
            const bool right = arabic + indonesian == 0
                                   ? hits.empty()
                                   : hits.size() == 1 && hits[0].arabic_count == arabic &&
                                         hits[0].indonesia_count == indonesian;
            if (!right) {
                return std::string("find_hits disagrees with the counts of the normal forms");
            }
            // The spans are asked for even when there was no hit; both lists must then be empty.
            const HitSpans spans = find_hit_spans(records->front(), search);
            if (spans.arabic.size() != arabic || spans.translation.size() != indonesian) {
                return std::string("find_hit_spans disagrees with the counts of find_hits");
            }
        }
    }
    return std::nullopt;
}

// In word-forms mode over one verse that holds the haystack on both sides,
// with the families of that verse: each side counts at least what whole
// words with the marks ignored count (a word is one of its own forms), and
// each span covers whole tokens, as many as are counted.
std::optional<std::string> broken_word_forms(const TextPair& pair) {
    const std::string haystack(pair.haystack);
    const SharedRecords records = one_verse_of(haystack);
    const auto families = std::make_shared<const WordFamilies>(*records);
    const SearchQuery forms(pair.needle, {}, MatchMode::word_forms, true, {}, families);
    const SearchQuery whole(pair.needle, {}, MatchMode::whole_word, true, {});
    const HitList form_hits = find_hits(records, forms);
    const HitList whole_hits = find_hits(records, whole);
    // An empty hit list has no front(), so this value-initialised hit stands in for the missing
    // one and the comparisons below need no special case. It must outlive the two references that
    // may bind to it.
    const SearchHit none{};
    const SearchHit& by_forms = form_hits.empty() ? none : form_hits.front();
    const SearchHit& by_words = whole_hits.empty() ? none : whole_hits.front();
    // Compared side by side, not as a sum, so that a surplus on one side cannot hide a loss on the
    // other.
    if (by_forms.arabic_count < by_words.arabic_count ||
        by_forms.indonesia_count < by_words.indonesia_count) {
        return std::string("word forms count less than whole words with the marks ignored");
    }
    const HitSpans spans = find_hit_spans(records->front(), forms);
    if (spans.arabic.size() != by_forms.arabic_count ||
        spans.translation.size() != by_forms.indonesia_count) {
        return std::string("word-forms spans disagree with the counts of find_hits");
    }
    // Whole tokens: the bytes of each place in the normal form begin and
    // end at a token's edge.
    for (const bool arabic : {true, false}) {
        // The Arabic text is rebuilt with the marks ignored, the setting that the `forms` query
        // was made with.
        const std::string text =
            arabic ? normalize_arabic(haystack, true) : normalize_indonesian(haystack);
        const auto places =
            family_places(text, arabic ? forms.arabic_families() : forms.indonesian_families(),
                          arabic ? families->arabic() : families->indonesian());
        for (const BytePlace& place : places) {
            // In "maha esa" the place from 5 to 8 passes: byte 4 is a space and 8 is the size. A
            // place from 1 to 4 fails, as byte 0 is a letter. The test for 0 comes first so that
            // no byte before the text is read.
            const bool starts = place.start == 0 || text[place.start - 1] == ' ';
            const bool ends = place.end == text.size() || text[place.end] == ' ';
            if (place.start >= place.end || !starts || !ends) {
                return std::string("a word-forms match is not whole tokens");
            }
        }
    }
    return std::nullopt;
}

// The traced forms hold the bytes of their normal forms, both ways, and give
// the same spans both ways; each span lies inside the text, is not empty,
// and the spans come in text order, as many as the counter counts.
std::optional<std::string> broken_spans_of_side(std::string_view text, const TracedForm& fast,
                                                const TracedForm& plain, std::string_view form,
                                                std::string_view needle, bool marks_kept,
                                                const std::string& name) {
    // There must be one origin for each byte of the form, since a place in the form is turned into
    // a span of the text through them.
    if (fast.text != form || plain.text != form || fast.origins.size() != form.size() ||
        plain.origins.size() != form.size()) {
        return name + ": a traced form does not hold the bytes of the normal form";
    }
    // Left at 0 when the text is ill-formed, which switches off the upper bound on the spans
    // below, as there is no agreed count to hold them to.
    const std::size_t code_points = scan_utf8(text).valid ? scan_utf8(text).code_points : 0;
    for (const bool whole_word : {true, false}) {
        // With the marks kept, the places are found first and then mapped to the text; otherwise
        // match_spans does both steps. Taking the tracing as a parameter sends the fast and the
        // plain one down the same route.
        const auto spans_of = [&](const TracedForm& traced) {
            return marks_kept ? spans_of_places(text, traced,
                                                places_with_marks(traced.text, MarkedNeedle(needle),
                                                                  whole_word))
                              : match_spans(text, traced, needle, whole_word);
        };
        const std::vector<TextSpan> spans = spans_of(fast);
        if (spans != spans_of(plain)) {
            return name + ": the fast and the plain tracing give different spans";
        }
        const std::size_t counted = marks_kept
                                        ? count_with_marks(form, MarkedNeedle(needle), whole_word)
                                        : count_in_normal_forms(form, needle, whole_word);
        // This also shows that no match is merged with another or lost on the way from the form
        // back to the text.
        if (spans.size() != counted) {
            return name + ": the spans are not as many as the counted places";
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            // `end` is exclusive and counted in code points: in a text of 3, a span from 1 to 3 is
            // allowed and one from 1 to 4 is not. Two spans may share a start; only a step
            // backwards breaks the order.
            if (spans[i].start >= spans[i].end || (code_points > 0 && spans[i].end > code_points) ||
                (i > 0 && spans[i - 1].start > spans[i].start)) {
                return name + ": a span is empty, out of the text or out of order";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> broken_spans(const TextPair& pair, const NormalFormsOfText& haystack,
                                        const NormalFormsOfText& needle) {
    for (const bool ignore_marks : {true, false}) {
        // The traced form, the reference form, the needle and the `marks_kept` flag must all
        // follow the same setting, or the counter would be given texts of the wrong kind.
        // Indonesian has a single form, so it is checked once, with the flag false.
        if (auto broken = broken_spans_of_side(
                pair.haystack, trace_arabic(pair.haystack, ignore_marks),
                detail::trace_arabic_plain(pair.haystack, ignore_marks),
                ignore_marks ? haystack.arabic_bare : haystack.arabic_marked,
                ignore_marks ? needle.arabic_bare : needle.arabic_marked, !ignore_marks,
                ignore_marks ? "Arabic spans, marks ignored" : "Arabic spans, marks kept")) {
            return broken;
        }
    }
    return broken_spans_of_side(pair.haystack, trace_indonesian(pair.haystack),
                                detail::trace_indonesian_plain(pair.haystack), haystack.indonesian,
                                needle.indonesian, false, "Indonesian spans");
}

// The suggestions for the needle, over two verses made of the haystack:
// every suggested spelling, searched in whole words with marks ignored,
// finds the verses and occurrences it claims, never is the query's own
// spelling, and every suggested verse is one of the records.
std::optional<std::string> broken_suggestions(const TextPair& pair) {
    const std::string haystack(pair.haystack);
    // The second verse puts the needle first on one side and last on the other, so its words occur
    // even if the haystack lacks them: "b" and "a" give "a b" and "b a". Its sura name is the
    // haystack as well, which brings arbitrary bytes into the names.
    const auto records = std::make_shared<const RecordList>(RecordList{
        {.sura_index = 1,
         .sura_name = "Al-Fatihah",
         .aya_index = 1,
         .arabic = haystack,
         .translation = haystack,
         .bismillah = {}},
        {.sura_index = 2,
         .sura_name = haystack,
         .aya_index = 7,
         .arabic = std::string(pair.needle) + " " + haystack,
         .translation = haystack + " " + std::string(pair.needle),
         .bismillah = {}},
    });
    const SuggestionIndex index(records);
    for (const SearchSides sides :
         {SearchSides{true, true}, SearchSides{true, false}, SearchSides{false, true}}) {
        // Without a sura both verses count; with sura 2 only the second does, so the claimed
        // counts must respect the filter.
        for (const std::optional<std::int64_t> sura :
             {std::optional<std::int64_t>{}, std::optional<std::int64_t>{2}}) {
            // The default settings, and containment with the marks kept, which
            // are counted verse by verse.
            for (const bool whole : {true, false}) {
                // `whole` is also passed as the ignore-marks setting below, so only two of the
                // four combinations are run.
                const MatchMode mode = whole ? MatchMode::whole_word : MatchMode::contains;
                const std::vector<Suggestion> suggestions =
                    suggest(index, SearchQuery(pair.needle, sides, mode, whole, {.sura = sura}));
                if (suggestions.size() > MAX_SUGGESTIONS) {
                    return std::string("suggest gives more than MAX_SUGGESTIONS");
                }
                for (const Suggestion& suggestion : suggestions) {
                    if (suggestion.kind == Suggestion::Kind::verse) {
                        for (const VerseSpan& span : suggestion.verses) {
                            // Both ends are indexes into the records and `last` is included, so
                            // with two records it may be 1 at most. Together the two tests bound
                            // `first` as well.
                            if (span.first > span.last || span.last >= records->size()) {
                                return std::string("suggest names a verse that is not loaded");
                            }
                        }
                        // A verse suggestion points to places and makes no claim about a spelling,
                        // so the search below does not apply to it.
                        continue;
                    }
                    // The sides, mode, marks and sura are those the suggestion was made under; its
                    // counts are claimed for these settings only.
                    const HitList hits = find_hits(
                        records, SearchQuery(suggestion.text, sides, mode, whole, {.sura = sura}));
                    std::size_t occurrences = 0;
                    for (const SearchHit& hit : hits) {
                        occurrences += hit.total_count();
                    }
                    // Two hits with totals 3 and 1 must match a claim of 2 verses and 4
                    // occurrences. The test for no hits is needed besides, because a suggestion
                    // that claims 0 and finds 0 would otherwise pass.
                    if (hits.size() != suggestion.count.verses ||
                        occurrences != suggestion.count.occurrences || hits.empty()) {
                        return "suggested spelling \"" + suggestion.text +
                               "\" does not find what it claims";
                    }
                    const std::string_view query = trim(pair.needle);
                    // Both forms must equal the query's before the suggestion is refused; one that
                    // differs on a single side still offers something new.
                    if (normalize_arabic(suggestion.text) == normalize_arabic(query) &&
                        normalize_indonesian(suggestion.text) == normalize_indonesian(query)) {
                        return "suggest offers the query's own spelling";
                    }
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Only the first NUL divides: "ab", NUL, "cd" gives "ab" and "cd", and any later NUL stays in the
// second part. Without one, the text is paired with itself. Both parts are views into `input`,
// whose bytes must outlive the pair.
TextPair split_text_input(std::string_view input) {
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos) {
        return {input, input};
    }
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// The order matters for reading a failure: each stage takes for granted what the earlier ones have
// checked, so the first message points closest to the cause.
std::optional<std::string> broken_text_invariant(const TextPair& pair) {
    if (auto broken = broken_counts(pair.haystack, pair.needle, "raw texts")) {
        return broken;
    }
    NormalFormsOfText haystack;
    NormalFormsOfText needle;
    // The prefix tells which of the two texts broke, as the messages of broken_forms name only the
    // function.
    if (auto broken = broken_forms(pair.haystack, haystack)) {
        return "haystack: " + *broken;
    }
    if (auto broken = broken_forms(pair.needle, needle)) {
        return "needle: " + *broken;
    }
    if (auto broken = broken_normal_form_counts(haystack.arabic_bare, needle.arabic_bare,
                                                "Arabic forms, marks ignored")) {
        return broken;
    }
    // Here the marks-kept forms are counted as ordinary texts, without MarkedNeedle, only to hold
    // the two counters against each other; the marks-kept counter has its own check next.
    if (auto broken = broken_normal_form_counts(haystack.arabic_marked, needle.arabic_marked,
                                                "Arabic forms, marks kept")) {
        return broken;
    }
    if (auto broken = broken_marked_counts(haystack, needle)) {
        return broken;
    }
    if (auto broken =
            broken_normal_form_counts(haystack.indonesian, needle.indonesian, "Indonesian forms")) {
        return broken;
    }
    if (auto broken = broken_spans(pair, haystack, needle)) {
        return broken;
    }
    if (auto broken = broken_search(pair)) {
        return broken;
    }
    if (auto broken = broken_word_forms(pair)) {
        return broken;
    }
    return broken_suggestions(pair);
}

} // namespace tavrilo::fuzz
