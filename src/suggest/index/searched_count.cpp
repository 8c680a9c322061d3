#include "suggest/index/searched_count.h"

#include "base/whitespace.h"
#include "search/verse_search.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tavrilo {

namespace {

// The verses of side `which` with a token that holds `needle`, in file
// order, with repeats.
std::vector<std::uint32_t> verses_holding(const SuggestionIndex& index, IndexSide which,
                                          std::string_view needle) {
    std::vector<std::uint32_t> verses;
    if (!index.may_hold(which, needle)) {
        return verses;
    }
    const SideIndex& side = index.side(which);
    for (TokenId id = 0; id < side.token_count; ++id) {
        if (side.token(id).find(needle) != std::string_view::npos) {
            for (const VersePlace& place : side.token_places[id]) {
                verses.push_back(place.verse);
            }
        }
    }
    return verses;
}

// The verses where a match of `normal_form` (marks ignored) can stand, or
// none when every verse can hold one.
std::optional<std::vector<std::uint32_t>> candidate_verses(const SuggestionIndex& index,
                                                           IndexSide side,
                                                           const std::string& normal_form,
                                                           const SearchQuery& query) {
    if (normal_form.empty()) {
        return std::nullopt;
    }
    if (query.whole_word()) {
        return token_run_places(index, side, normal_form, query.filter());
    }
    // Inside words every token of the query stands inside one token of the
    // verse: the token held by the fewest places is enough to look for.
    std::optional<std::vector<std::uint32_t>> fewest;
    for (const std::string_view token : split_tokens(normal_form)) {
        std::vector<std::uint32_t> verses = verses_holding(index, side, token);
        if (!fewest || verses.size() < fewest->size()) {
            fewest = std::move(verses);
        }
    }
    return fewest;
}

} // namespace

WholeWordCount count_as_searched(const SuggestionIndex& index, const SearchQuery& query) {
    if (query.whole_word() && (query.ignore_marks() || !query.reads_arabic())) {
        return count_whole_words(index, query);
    }
    std::vector<std::uint32_t> verses;
    bool every_verse = false;
    auto add = [&](const std::optional<std::vector<std::uint32_t>>& found) {
        if (!found) {
            every_verse = true;
            return;
        }
        verses.insert(verses.end(), found->begin(), found->end());
    };
    if (query.reads_arabic()) {
        add(candidate_verses(index, IndexSide::arabic,
                             query.ignore_marks() ? query.arabic_form()
                                                  : normalize_arabic(query.raw_text(), true),
                             query));
    }
    if (query.reads_indonesian()) {
        add(candidate_verses(index, IndexSide::translation, query.indonesian_form(), query));
    }
    if (every_verse) {
        verses.resize(index.records()->size());
        for (std::uint32_t v = 0; v < verses.size(); ++v) {
            verses[v] = v;
        }
    } else {
        std::sort(verses.begin(), verses.end());
        verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
    }
    WholeWordCount count;
    for (const SearchHit& hit : find_hits_in(index.records(), query, verses)) {
        ++count.verses;
        count.occurrences += hit.total_count();
    }
    return count;
}

} // namespace tavrilo
