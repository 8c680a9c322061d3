#include "suggest/index/whole_word_count.h"

#include "base/whitespace.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tavrilo {

std::vector<std::uint32_t> token_run_places(const SuggestionIndex& index, const SideIndex& side,
                                            const std::string& normal_form,
                                            const VerseFilter& filter) {
    std::vector<std::uint32_t> verses;
    std::vector<TokenId> tokens;
    for (const std::string_view token : split_tokens(normal_form)) {
        const TokenId id = side.find_token(token);
        if (id == TextIdTable::NONE) {
            return verses;
        }
        tokens.push_back(id);
    }
    if (tokens.empty()) {
        return verses;
    }
    // Walk the places of the rarest token of the row.
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (side.token_places[tokens[i]].size() < side.token_places[tokens[anchor]].size()) {
            anchor = i;
        }
    }
    for (const VersePlace& place : side.token_places[tokens[anchor]]) {
        if (place.position < anchor ||
            (!filter.admits_every_verse() && !filter.admits((*index.records())[place.verse]))) {
            continue;
        }
        // One token is found where it stands.
        if (tokens.size() == 1) {
            verses.push_back(place.verse);
            continue;
        }
        const TokenRun verse = side.verse_tokens[place.verse];
        const std::size_t start = place.position - anchor;
        if (start + tokens.size() <= verse.size() &&
            std::equal(tokens.begin(), tokens.end(),
                       std::next(verse.begin(), static_cast<std::ptrdiff_t>(start)))) {
            verses.push_back(place.verse);
        }
    }
    return verses;
}

WholeWordCount count_whole_words(const SuggestionIndex& index, const SearchQuery& query) {
    std::vector<std::uint32_t> places;
    if (query.sides().arabic) {
        // The index holds the words with their marks ignored.
        std::string marks_ignored;
        const std::string* arabic = &query.arabic_form();
        if (!query.ignore_marks()) {
            marks_ignored = normalize_arabic(query.raw_text(), true);
            arabic = &marks_ignored;
        }
        places = token_run_places(index, index.arabic(), *arabic, query.filter());
    }
    if (query.sides().indonesian) {
        const std::vector<std::uint32_t> more =
            token_run_places(index, index.indonesian(), query.indonesian_form(), query.filter());
        std::vector<std::uint32_t> merged;
        merged.reserve(places.size() + more.size());
        std::merge(places.begin(), places.end(), more.begin(), more.end(),
                   std::back_inserter(merged));
        places = std::move(merged);
    }
    WholeWordCount count;
    count.occurrences = places.size();
    count.verses = static_cast<std::size_t>(
        std::distance(places.begin(), std::unique(places.begin(), places.end())));
    return count;
}

} // namespace tavrilo
