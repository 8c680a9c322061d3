#pragma once

#include "suggest/index/suggestion_index.h"
#include "suggest/word_candidates.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tavrilo {

// The words of the text that one typed word, or two typed words written
// together, may stand for.
struct Segment {
    std::vector<WordCandidate> candidates;

    [[nodiscard]] const WordCandidate* find(WordId word) const;
};

// A run of words of the text that the query may mean.
struct Phrase {
    std::vector<WordId> words;
    Closeness closeness;
    std::size_t occurrences = 0;
    std::map<std::vector<std::uint32_t>, std::size_t> surfaces; // spellings met, how often
};

using PhraseMap = std::map<std::vector<WordId>, Phrase>;

// Adds to `phrases` the runs of words of the text in which each word is a
// candidate of its segment, walked from the places of the segment with the
// fewest. `walked` counts the places looked at; the walk stops at a bound.
void find_phrases(const SideIndex& side, const std::vector<const Segment*>& segments,
                  PhraseMap& phrases, std::size_t& walked);

// Calls `visit` with every way of reading the typed words as words of the
// text: each on its own, or two neighbours as one (يا أيها as يَٰٓأَيُّهَا).
// `joined[i]` stands for typed words i and i + 1 written together.
void each_reading(const std::vector<Segment>& single, const std::vector<Segment>& joined,
                  const std::function<void(const std::vector<const Segment*>&)>& visit);

} // namespace tavrilo
