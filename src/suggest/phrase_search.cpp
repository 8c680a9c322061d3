/*
 * Finds runs of words in the text that fit a row of typed words, where each typed word has several
 * candidates. each_reading lists the ways to split the typed words into segments, and find_phrases
 * looks up one such row of segments in a side. Matches gather in a PhraseMap keyed by their word
 * ids, so the same run reached through different readings lands in one entry. The readings and
 * runs hold pointers into the segments, which must outlive the calls and stay unchanged.
 */
#include "suggest/phrase_search.h"

#include <algorithm>

namespace tavrilo {

namespace {

constexpr std::size_t MAX_PLACES_WALKED = 50'000;

// The lowest closeness met for these words is kept, while occurrences add up over all calls. An
// entry with no words is one that the map has just made.
void add_phrase(PhraseMap& phrases, const std::vector<const WordCandidate*>& words,
                std::vector<std::uint32_t> surfaces, std::size_t occurrences) {
    std::vector<WordId> ids;
    Closeness closeness;
    for (const WordCandidate* word : words) {
        ids.push_back(word->word);
        closeness += word->closeness;
    }
    Phrase& phrase = phrases[ids];
    if (phrase.words.empty() || closeness < phrase.closeness) {
        phrase.words = ids;
        phrase.closeness = closeness;
    }
    phrase.occurrences += occurrences;
    phrase.surfaces[std::move(surfaces)] += occurrences;
}

// Either takes typed word `from` alone or joins it with the next, then recurses on the rest. Three
// words give [0][1][2], [0][1+2] and [0+1][2]. `reading` is one shared buffer, restored by
// pop_back, so a visitor that keeps it must copy it.
void read_from(const std::vector<Segment>& single, const std::vector<Segment>& joined,
               std::size_t from, std::vector<const Segment*>& reading,
               const std::function<void(const std::vector<const Segment*>&)>& visit) {
    if (from == single.size()) {
        visit(reading);
        return;
    }
    reading.push_back(&single[from]);
    read_from(single, joined, from + 1, reading, visit);
    reading.pop_back();
    if (from + 1 < single.size()) {
        reading.push_back(&joined[from]);
        read_from(single, joined, from + 2, reading, visit);
        reading.pop_back();
    }
}

} // namespace

const WordCandidate* Segment::find(WordId word) const {
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [word](const WordCandidate& c) { return c.word == word; });
    return found == candidates.end() ? nullptr : &*found;
}

void find_phrases(const SideIndex& side, const std::vector<const Segment*>& segments,
                  PhraseMap& phrases, std::size_t& walked) {
    // A single word needs no neighbours checked, so its count comes straight from the side and
    // `walked` is left alone.
    if (segments.size() == 1) {
        for (const WordCandidate& candidate : segments.front()->candidates) {
            add_phrase(phrases, {&candidate}, {candidate.surface},
                       side.words[candidate.word].occurrences);
        }
        return;
    }
    auto places_of = [&side](const Segment* segment) {
        std::size_t total = 0;
        for (const WordCandidate& candidate : segment->candidates) {
            total += side.words[candidate.word].occurrences;
        }
        return total;
    };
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
            // `walked` belongs to the caller and runs on between calls, so the bound covers all
            // readings that share it. Phrases found before the stop remain, with the counts
            // reached so far.
            if (++walked > MAX_PLACES_WALKED) {
                return;
            }
            const VerseWordRange verse = side.verse_words[place.verse];
            // The first test keeps the unsigned subtraction from wrapping. With anchor 1, three
            // segments and position 4, the run starts at 3 and the verse needs at least 6 words.
            if (place.position < anchor ||
                place.position - anchor + segments.size() > verse.size()) {
                continue;
            }
            const std::size_t start = place.position - anchor;
            bool matches = true;
            // The loop ends at the first word that is no candidate, so `run` and `surfaces` are
            // wholly refilled only on a match; otherwise they hold leftovers.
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

void each_reading(const std::vector<Segment>& single, const std::vector<Segment>& joined,
                  const std::function<void(const std::vector<const Segment*>&)>& visit) {
    std::vector<const Segment*> reading;
    read_from(single, joined, 0, reading, visit);
}

} // namespace tavrilo
