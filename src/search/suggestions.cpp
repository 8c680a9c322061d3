/*
 * Answers a typed query with the verse it refers to, with close spellings that occur in the text,
 * or with both. suggest() bounds the query, tries it as a verse reference and then picks one side
 * of the index. spelling_suggestions() finds candidate words for each typed word and each joined
 * pair, each_reading() lists the ways to combine them, and find_phrases() keeps the combinations
 * that stand side by side in a verse. The phrases are sorted by closeness, and those that pass the
 * checks are counted under the request's sides and sura filter before the final order is set.
 */
#include "search/suggestions.h"

#include "base/utf8_reading.h"
#include "base/whitespace.h"
#include "search/verse_reference.h"
#include "search/word_candidates.h"
#include "text_matching/normal_forms.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tavrilo {

namespace {

// Bounds that keep a suggestion quick whatever was typed.
constexpr std::size_t MAX_QUERY_BYTES = 1000;
// The number of readings grows like the Fibonacci numbers: 2 words have 2, 3 have 3, 4 have 5, 5
// have 8 and 6 have 13, each of which may be walked through the text.
constexpr std::size_t MAX_QUERY_WORDS = 6;
constexpr std::size_t CANDIDATES_PER_WORD = 10;
// Shared by all readings of one query. When it runs out, the phrases found so far stay, and a
// reading of a single segment still works, since it walks no places.
constexpr std::size_t MAX_PLACES_WALKED = 50'000;
constexpr std::size_t SHORTLIST = 12;

bool is_arabic_script(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

bool has_arabic_script(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (is_arabic_script(detail::next_code_point(text, pos))) {
            return true;
        }
    }
    return false;
}

struct Side {
    const SideIndex& index;
    SuggestionScript script;

    [[nodiscard]] std::string normal_form(std::string_view text) const {
        return script == SuggestionScript::arabic ? normalize_arabic(text, true)
                                                  : normalize_indonesian(text);
    }
};

// The words of the text that one typed word, or two typed words written
// together, may stand for.
struct Segment {
    std::vector<WordCandidate> candidates;

    [[nodiscard]] const WordCandidate* find(WordId word) const {
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [word](const WordCandidate& c) { return c.word == word; });
        return found == candidates.end() ? nullptr : &*found;
    }
};

// A run of words of the text that the query may mean.
struct Phrase {
    std::vector<WordId> words;
    Closeness closeness;
    std::size_t occurrences = 0;
    std::map<std::vector<std::uint32_t>, std::size_t> surfaces; // spellings met, how often
};

using PhraseMap = std::map<std::vector<WordId>, Phrase>;

void add_phrase(PhraseMap& phrases, const std::vector<const WordCandidate*>& words,
                std::vector<std::uint32_t> surfaces, std::size_t occurrences) {
    std::vector<WordId> ids;
    Closeness closeness;
    for (const WordCandidate* word : words) {
        ids.push_back(word->word);
        closeness += word->closeness;
    }
    Phrase& phrase = phrases[ids];
    // The same words can be reached through several places or readings; the phrase keeps the
    // lowest closeness met, while its occurrences add up.
    if (phrase.words.empty() || closeness < phrase.closeness) {
        phrase.words = ids;
        phrase.closeness = closeness;
    }
    phrase.occurrences += occurrences;
    phrase.surfaces[std::move(surfaces)] += occurrences;
}

// The runs of words of the text in which each word is a candidate of its
// segment, walked from the places of the segment with the fewest.
void find_phrases(const SideIndex& side, const std::vector<const Segment*>& segments,
                  PhraseMap& phrases, std::size_t& walked) {
    if (segments.size() == 1) {
        // A lone word needs no neighbours, so the length of its place list is already the count,
        // and the candidate's own surface is the one spelling recorded for it.
        for (const WordCandidate& candidate : segments.front()->candidates) {
            add_phrase(phrases, {&candidate}, {candidate.surface},
                       side.word_places[candidate.word].size());
        }
        return;
    }
    auto places_of = [&side](const Segment* segment) {
        std::size_t total = 0;
        for (const WordCandidate& candidate : segment->candidates) {
            total += side.word_places[candidate.word].size();
        }
        return total;
    };
    // A full run has to pass through every segment, so it is enough to walk the one with the
    // fewest places. With 900, 40 and 300 places, anchor becomes 1 and 40 places are read.
    std::size_t anchor = 0;
    for (std::size_t j = 1; j < segments.size(); ++j) {
        if (places_of(segments[j]) < places_of(segments[anchor])) {
            anchor = j;
        }
    }
    std::vector<const WordCandidate*> run(segments.size());
    std::vector<std::uint32_t> surfaces(segments.size());
    for (const WordCandidate& candidate : segments[anchor]->candidates) {
        for (const VersePlace& place : side.word_places[candidate.word]) {
            if (++walked > MAX_PLACES_WALKED) {
                return;
            }
            const std::span<const VerseWord> verse = side.verse_words[place.verse];
            // The whole run must fit in the verse: with anchor 1, three segments and position 4,
            // it starts at 3 and the verse needs at least 6 words. The test against anchor comes
            // first because positions are unsigned, and 0 minus 1 would wrap to a huge number.
            if (place.position < anchor ||
                place.position - anchor + segments.size() > verse.size()) {
                continue;
            }
            const std::size_t start = place.position - anchor;
            bool matches = true;
            // Stops at the first word that is no candidate, leaving run and surfaces partly
            // overwritten. Both are reused from place to place, so they are read only after a full
            // match.
            for (std::size_t j = 0; j < segments.size() && matches; ++j) {
                run[j] = segments[j]->find(verse[start + j].word);
                surfaces[j] = verse[start + j].surface;
                matches = run[j] != nullptr;
            }
            if (matches) {
                add_phrase(phrases, run, surfaces, 1);
            }
        }
    }
}

// Every way of reading the typed words as words of the text: each on its
// own, or two neighbours as one (يا أيها as يَٰٓأَيُّهَا).
void each_reading(const std::vector<Segment>& single, const std::vector<Segment>& joined,
                  std::size_t from, std::vector<const Segment*>& reading,
                  const std::function<void(const std::vector<const Segment*>&)>& visit) {
    // Goes depth first and restores reading after each branch. The words a, b, c are visited as
    // a|b|c, then a|bc, then ab|c. joined[i] covers words i and i + 1, so joined is one shorter
    // than single, hence the test before the second branch.
    if (from == single.size()) {
        visit(reading);
        return;
    }
    reading.push_back(&single[from]);
    each_reading(single, joined, from + 1, reading, visit);
    reading.pop_back();
    if (from + 1 < single.size()) {
        reading.push_back(&joined[from]);
        each_reading(single, joined, from + 2, reading, visit);
        reading.pop_back();
    }
}

std::string joined_text(const SideIndex& side, const std::vector<std::uint32_t>& surfaces) {
    std::string text;
    for (const std::uint32_t surface : surfaces) {
        if (!text.empty()) {
            text += ' ';
        }
        text += side.surfaces[surface];
    }
    return text;
}

struct Ranked {
    Suggestion suggestion;
    Closeness closeness;
};

std::vector<Suggestion> spelling_suggestions(const SuggestionIndex& index,
                                             const SuggestionRequest& request, const Side& side,
                                             std::string_view query, std::size_t limit) {
    std::vector<std::string_view> raw_words;
    std::vector<std::string> normal_forms;
    for (const std::string_view raw : split_tokens(query)) {
        // Words with an empty normal form are dropped before the count, so they neither use up the
        // limit of six nor stand between two words that may be joined.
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
    for (std::size_t i = 0; i < raw_words.size(); ++i) {
        single.push_back(
            {word_candidates(side.index, typed_word(raw_words[i], normal_forms[i], side.script),
                             side.script, CANDIDATES_PER_WORD)});
        if (i + 1 < raw_words.size()) {
            const std::string together = std::string(raw_words[i]) + std::string(raw_words[i + 1]);
            joined.push_back({word_candidates(
                side.index, typed_word(together, side.normal_form(together), side.script),
                side.script, CANDIDATES_PER_WORD)});
        }
    }

    PhraseMap phrases;
    std::size_t walked = 0;
    std::vector<const Segment*> reading;
    // Readings hold pointers into single and joined, so both vectors must be complete by now;
    // growing them could move the segments. A reading with a segment that has no candidates cannot
    // match, and skipping it saves the walk.
    each_reading(single, joined, 0, reading, [&](const std::vector<const Segment*>& segments) {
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
    // Occurrences here come from the whole text, without the request's sura filter; they decide
    // which of several equally close phrases is looked at first.
    std::sort(ordered.begin(), ordered.end(), [](const Phrase* a, const Phrase* b) {
        if (a->closeness != b->closeness) {
            return a->closeness < b->closeness;
        }
        return a->occurrences > b->occurrences;
    });

    // A query that finds something is spelled as the text has it: only the
    // same word in another, more frequent spelling is then worth saying.
    const WholeWordCount own = count_whole_words(index, query, request.sides, request.sura_filter);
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
            // The comparison is strict, so on a tie the spelling that comes first in the map,
            // ordered by surface ids, is kept.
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
        // The normal form decides what is new: a text that normalises like the query or like an
        // earlier suggestion would say the same thing again. As phrases come closest first, the
        // closer of two keeps its place.
        if (normal == query_normal ||
            std::find(taken.begin(), taken.end(), normal) != taken.end()) {
            continue;
        }
        Suggestion suggestion;
        suggestion.count = count_whole_words(index, text, request.sides, request.sura_filter);
        // The count under the filter can be zero although the phrase stands somewhere in the text.
        // If the query itself occurs 12 times, a phrase with 12 is dropped and one with 13 is
        // kept.
        if (suggestion.count.verses == 0 ||
            (query_found && suggestion.count.occurrences <= own.occurrences)) {
            continue;
        }
        suggestion.text = std::move(text);
        taken.push_back(normal);
        ranked.push_back({std::move(suggestion), phrase->closeness});
    }
    // The entries already arrive closest first, so this changes the order just among equally close
    // ones, now by their filtered counts. Being stable, it leaves full ties as they were.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.closeness != b.closeness) {
            return a.closeness < b.closeness;
        }
        return a.suggestion.count.occurrences > b.suggestion.count.occurrences;
    });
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

std::vector<Suggestion> suggest(const SuggestionIndex& index, const SuggestionRequest& request) {
    std::vector<Suggestion> suggestions;
    const std::string_view query = trim(request.raw_query);
    if (query.empty() || query.size() > MAX_QUERY_BYTES) {
        return suggestions;
    }
    const ReferenceReading reference = read_verse_reference(index, query);
    if (reference.verse) {
        Suggestion verse;
        verse.kind = Suggestion::Kind::verse;
        verse.record = reference.verse->record;
        suggestions.push_back(std::move(verse));
    }
    // Tested apart from the verse above: when the flag is set and no verse was given, the answer
    // is an empty list.
    if (reference.names_a_verse) {
        return suggestions; // the words of a reference are no misspelling
    }
    // One side is searched per query. With both sides on, a single character of Arabic script
    // picks the Arabic one; with just one on, that side is used whatever the script.
    const bool arabic =
        request.sides.arabic && (!request.sides.indonesian || has_arabic_script(query));
    const bool latin = request.sides.indonesian && !arabic;
    if (!arabic && !latin) {
        return suggestions;
    }
    const Side side = arabic ? Side{index.arabic(), SuggestionScript::arabic}
                             : Side{index.indonesian(), SuggestionScript::latin};
    // A verse added above takes one of the MAX_SUGGESTIONS places, which leaves one fewer for
    // spellings.
    for (Suggestion& spelling :
         spelling_suggestions(index, request, side, query, MAX_SUGGESTIONS - suggestions.size())) {
        suggestions.push_back(std::move(spelling));
    }
    return suggestions;
}

} // namespace tavrilo
