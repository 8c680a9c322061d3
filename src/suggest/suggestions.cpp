#include "suggest/suggestions.h"

#include "base/whitespace.h"
#include "suggest/index/searched_count.h"
#include "suggest/phrase_search.h"
#include "suggest/reference/juz_reference.h"
#include "suggest/reference/verse_reference.h"
#include "suggest/word_candidates.h"
#include "text_matching/arabic_script.h"
#include "text_matching/normal_forms.h"
#include "verse_data/standard_numbering.h"

#include <algorithm>

namespace tavrilo {

namespace {

// Bounds that keep a suggestion quick whatever was typed.
constexpr std::size_t MAX_QUERY_BYTES = 1000;
constexpr std::size_t MAX_QUERY_WORDS = 6;
constexpr std::size_t CANDIDATES_PER_WORD = 10;
constexpr std::size_t SHORTLIST = 12;

struct Side {
    const SideIndex& index;
    SuggestionScript script;

    [[nodiscard]] std::string normal_form(std::string_view text) const {
        return script == SuggestionScript::arabic ? normalize_arabic(text, true)
                                                  : normalize_indonesian(text);
    }
};

std::string joined_text(const SideIndex& side, const std::vector<std::uint32_t>& surfaces) {
    std::string text;
    for (const std::uint32_t surface : surfaces) {
        if (!text.empty()) {
            text += ' ';
        }
        text += side.surface(surface);
    }
    return text;
}

struct Ranked {
    Suggestion suggestion;
    Closeness closeness;
    int tier;
};

// How a phrase was found from what was typed: 0, derived by the spelling
// rules (the same loose key); 1, Latin words with the same three or more
// consonants, no more than two vowels written another way (rizki, rezeki;
// not yasin, asin, nor pengasin, pingsan); 2, a look-alike, found by edit
// distance only.
int tier_of(const Closeness& closeness, SuggestionScript script, std::size_t typed_consonants) {
    if (closeness.key == 0) {
        return 0;
    }
    constexpr std::size_t MAX_VOWEL_EDITS = 2;
    return script == SuggestionScript::latin && closeness.consonants == 0 &&
                   typed_consonants >= 3 && closeness.key <= MAX_VOWEL_EDITS
               ? 1
               : 2;
}

// The search for `text` with the settings of `query`: what a suggestion's
// count is the count of, so that following it finds what it says.
SearchQuery counted_query(std::string_view text, const SearchQuery& query) {
    return {text,           query.sides(),
            query.mode(),   query.ignore_marks(),
            query.filter(), query.shared_word_families()};
}

std::vector<Suggestion> spelling_suggestions(const SuggestionIndex& index,
                                             const SearchQuery& counted, const Side& side,
                                             bool look_alikes, std::size_t limit) {
    const std::string_view query = counted.raw_text();
    std::vector<std::string_view> raw_words;
    std::vector<std::string> normal_forms;
    for (const std::string_view raw : split_tokens(query)) {
        std::string normal = side.normal_form(raw);
        if (!normal.empty()) {
            raw_words.push_back(raw);
            normal_forms.push_back(std::move(normal));
        }
    }
    if (raw_words.empty() || raw_words.size() > MAX_QUERY_WORDS) {
        return {};
    }
    std::vector<Segment> single;
    std::vector<Segment> joined;
    std::size_t typed_consonants = 0;
    for (std::size_t i = 0; i < raw_words.size(); ++i) {
        const TypedWord typed = typed_word(raw_words[i], normal_forms[i], side.script);
        typed_consonants += typed.consonants.size();
        single.push_back({word_candidates(side.index, typed, side.script, CANDIDATES_PER_WORD)});
        if (i + 1 < raw_words.size()) {
            const std::string together = std::string(raw_words[i]) + std::string(raw_words[i + 1]);
            joined.push_back({word_candidates(
                side.index, typed_word(together, side.normal_form(together), side.script),
                side.script, CANDIDATES_PER_WORD)});
        }
    }

    PhraseMap phrases;
    std::size_t walked = 0;
    each_reading(single, joined, [&](const std::vector<const Segment*>& segments) {
        if (std::none_of(segments.begin(), segments.end(),
                         [](const Segment* s) { return s->candidates.empty(); })) {
            find_phrases(side.index, segments, phrases, walked);
        }
    });

    const std::string query_normal = side.normal_form(query);
    std::vector<const Phrase*> ordered;
    for (const auto& [words, phrase] : phrases) {
        ordered.push_back(&phrase);
    }
    std::sort(ordered.begin(), ordered.end(), [](const Phrase* a, const Phrase* b) {
        if (a->closeness != b->closeness) {
            return a->closeness < b->closeness;
        }
        return a->occurrences > b->occurrences;
    });

    // A query that finds something is spelled as the text has it: only the
    // same word in another, more frequent spelling is then worth saying.
    const WholeWordCount own = count_as_searched(index, counted);
    const bool query_found = own.occurrences > 0;

    std::vector<Ranked> ranked;
    std::vector<std::string> taken; // normal forms already suggested
    for (const Phrase* phrase : ordered) {
        if (ranked.size() >= SHORTLIST) {
            break;
        }
        if (query_found && phrase->closeness.spelling != 0) {
            continue;
        }
        // The spellings met most often, of those that can be offered.
        const std::vector<std::uint32_t>* most_used = nullptr;
        std::size_t most = 0;
        for (const auto& [surfaces, count] : phrase->surfaces) {
            const bool offered =
                std::all_of(surfaces.begin(), surfaces.end(),
                            [&side](std::uint32_t s) { return side.index.surface_offered[s]; });
            if (offered && count > most) {
                most_used = &surfaces;
                most = count;
            }
        }
        if (most_used == nullptr) {
            continue;
        }
        std::string text = joined_text(side.index, *most_used);
        const std::string normal = side.normal_form(text);
        if (normal == query_normal ||
            std::find(taken.begin(), taken.end(), normal) != taken.end()) {
            continue;
        }
        Suggestion suggestion;
        suggestion.count = count_as_searched(index, counted_query(text, counted));
        if (suggestion.count.verses == 0 ||
            (query_found && suggestion.count.occurrences <= own.occurrences)) {
            continue;
        }
        suggestion.text = std::move(text);
        const int tier = tier_of(phrase->closeness, side.script, typed_consonants);
        suggestion.derived = tier < 2;
        taken.push_back(normal);
        ranked.push_back({std::move(suggestion), phrase->closeness, tier});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.closeness != b.closeness) {
            return a.closeness < b.closeness;
        }
        return a.suggestion.count.occurrences > b.suggestion.count.occurrences;
    });
    // A spelling the rules derive from what was typed says what the reader
    // meant; a look-alike only guesses (الصلاة is not ٱلضَّلَٰلَةَ, sholat not
    // salam). Look-alikes come only when nothing is derived, and then only
    // the closest.
    if (!ranked.empty()) {
        const int best =
            std::min_element(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
                return a.tier < b.tier;
            })->tier;
        if (best == 2 && !look_alikes) {
            return {};
        }
        std::erase_if(ranked, [best](const Ranked& r) { return r.tier != best; });
        const std::size_t nearest = ranked.front().closeness.key;
        if (best == 2) {
            std::erase_if(ranked,
                          [nearest](const Ranked& r) { return r.closeness.key != nearest; });
        }
    }
    std::vector<Suggestion> suggestions;
    for (Ranked& entry : ranked) {
        if (suggestions.size() >= limit) {
            break;
        }
        suggestions.push_back(std::move(entry.suggestion));
    }
    return suggestions;
}

} // namespace

std::vector<Suggestion> suggest(const SuggestionIndex& index, const SearchQuery& search) {
    std::vector<Suggestion> suggestions;
    const std::string_view query = search.raw_text();
    if (query.empty() || query.size() > MAX_QUERY_BYTES) {
        return suggestions;
    }
    if (const std::optional<int> juz = read_juz_reference(query)) {
        // A juz is named the same way in any file, but only a file with the
        // standard numbering has one.
        if (has_standard_numbering(*index.records())) {
            Suggestion named;
            named.kind = Suggestion::Kind::juz;
            named.juz = *juz;
            suggestions.push_back(std::move(named));
        }
        return suggestions;
    }
    const ReferenceReading reference = read_verse_reference(index, query);
    std::optional<Suggestion> verses;
    if (!reference.verses.empty()) {
        verses.emplace();
        verses->kind = Suggestion::Kind::verse;
        verses->verses = reference.verses;
        verses->record = reference.verses.front().first;
    }
    if (reference.names_a_verse && reference.marked) {
        // The words of a reference are no misspelling.
        if (verses) {
            suggestions.push_back(std::move(*verses));
        }
        return suggestions;
    }
    const SearchSides sides = search.sides();
    const bool arabic = sides.arabic && (!sides.indonesian || has_arabic_script(query));
    const bool latin = sides.indonesian && !arabic;
    if (arabic || latin) {
        const Side side = arabic ? Side{index.arabic(), SuggestionScript::arabic}
                                 : Side{index.indonesian(), SuggestionScript::latin};
        // A sura's name is what was meant, or a word spelled another way;
        // a word that only looks like it is neither.
        const bool look_alikes = !reference.names_a_verse;
        suggestions = spelling_suggestions(index, search, side, look_alikes,
                                           MAX_SUGGESTIONS - (verses ? 1 : 0));
    }
    if (verses) {
        suggestions.push_back(std::move(*verses));
    }
    return suggestions;
}

} // namespace tavrilo
