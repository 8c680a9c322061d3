/*
 * Counts how often a query's words stand in a row as whole tokens, working from the index's lists
 * of places rather than scanning verses. A text is first turned into token ids, then the places of
 * its rarest token are walked and the neighbours in the verse compared. An empty id list means
 * that nothing can match, and it passes through the later steps as zero places. Results are verse
 * numbers, repeated once per place, so the total and the number of distinct verses both come from
 * one sorted list.
 */
#include "suggest/index/whole_word_count.h"

#include "base/whitespace.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tavrilo {

namespace {

// The tokens of `normal_form` on side `which`; none when one of them is no
// token of it.
std::vector<TokenId> run_tokens(const SuggestionIndex& index, IndexSide which,
                                const std::string& normal_form) {
    const std::vector<std::string_view> texts = split_tokens(normal_form);
    // Every token is tested before the side is asked for, so a text in the wrong script is turned
    // away without reading that side.
    if (!std::all_of(texts.begin(), texts.end(),
                     [&](std::string_view text) { return index.may_hold(which, text); })) {
        return {};
    }
    std::vector<TokenId> tokens;
    for (const std::string_view token : texts) {
        const TokenId id = index.side(which).find_token(token);
        // One unknown token rules out the whole row, so the ids found so far are dropped: a
        // shorter row would match too much.
        if (id == TextIdTable::NONE) {
            return {};
        }
        tokens.push_back(id);
    }
    return tokens;
}

std::vector<std::uint32_t> run_places(const SuggestionIndex& index, IndexSide which,
                                      const std::vector<TokenId>& tokens,
                                      const VerseFilter& filter) {
    std::vector<std::uint32_t> verses;
    if (tokens.empty()) {
        return verses;
    }
    const SideIndex& side = index.side(which);
    // Walk the places of the rarest token of the row.
    std::size_t anchor = 0;
    // Each match holds the anchor token at one fixed offset, so walking that token's places finds
    // every match once, and the rarest token gives the shortest walk. On a tie the earlier token
    // stays.
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (side.token_counts[tokens[i]].occurrences <
            side.token_counts[tokens[anchor]].occurrences) {
            anchor = i;
        }
    }
    // The records only where the filter reads them.
    const RecordList* const records = filter.admits_every_verse() ? nullptr : index.records().get();
    for (const VersePlace& place : side.token_places[tokens[anchor]]) {
        // The subtraction below is unsigned, so a place too near the start of the verse must be
        // skipped first.
        if (place.position < anchor ||
            (records != nullptr && !filter.admits((*records)[place.verse]))) {
            continue;
        }
        // One token is found where it stands.
        if (tokens.size() == 1) {
            verses.push_back(place.verse);
            continue;
        }
        const TokenRun verse = side.verse_tokens[place.verse];
        // With three tokens, the rarest being the last (anchor 2), a place at position 5 gives
        // start 3, and the verse needs at least 6 tokens.
        const std::size_t start = place.position - anchor;
        if (start + tokens.size() <= verse.size() &&
            std::equal(tokens.begin(), tokens.end(),
                       std::next(verse.begin(), static_cast<std::ptrdiff_t>(start)))) {
            verses.push_back(place.verse);
        }
    }
    return verses;
}

} // namespace

std::vector<std::uint32_t> token_run_places(const SuggestionIndex& index, IndexSide side,
                                            const std::string& normal_form,
                                            const VerseFilter& filter) {
    return run_places(index, side, run_tokens(index, side, normal_form), filter);
}

WholeWordCount count_whole_words(const SuggestionIndex& index, const SearchQuery& query) {
    std::vector<TokenId> arabic;
    if (query.sides().arabic) {
        // The index holds the words with their marks ignored.
        arabic = run_tokens(index, IndexSide::arabic,
                            query.ignore_marks() ? query.arabic_form()
                                                 : normalize_arabic(query.raw_text(), true));
    }
    std::vector<TokenId> indonesian;
    if (query.sides().indonesian) {
        indonesian = run_tokens(index, IndexSide::translation, query.indonesian_form());
    }
    WholeWordCount count;
    // One token on one side, in every verse: the side's count of it says
    // what its places would.
    if (query.filter().admits_every_verse() && arabic.size() + indonesian.size() <= 1) {
        // With no token at all the count stays zero.
        if (arabic.size() + indonesian.size() == 1) {
            const bool on_arabic = !arabic.empty();
            const TokenCount one =
                index.side(on_arabic ? IndexSide::arabic : IndexSide::translation)
                    .token_counts[on_arabic ? arabic.front() : indonesian.front()];
            count = {one.verses, one.occurrences};
        }
        return count;
    }
    // std::merge needs both lists in ascending verse order, which they take from the order of the
    // token's places. Places {3, 3, 7} and {3, 9} merge to {3, 3, 3, 7, 9}: 5 occurrences in 3
    // verses.
    std::vector<std::uint32_t> places =
        run_places(index, IndexSide::arabic, arabic, query.filter());
    const std::vector<std::uint32_t> more =
        run_places(index, IndexSide::translation, indonesian, query.filter());
    std::vector<std::uint32_t> merged;
    merged.reserve(places.size() + more.size());
    std::merge(places.begin(), places.end(), more.begin(), more.end(), std::back_inserter(merged));
    count.occurrences = merged.size();
    count.verses = static_cast<std::size_t>(
        std::distance(merged.begin(), std::unique(merged.begin(), merged.end())));
    return count;
}

} // namespace tavrilo
