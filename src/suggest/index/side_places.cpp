/*
 * Derives lookup lists from a side that is already read: where each token and each word stands in
 * the verses, and which keys have a given length. All are built by counting sort: count per
 * bucket, sum the counts into starts, then place the items in a second walk. The token and word
 * lists share one template and differ only in the ids their walk visits.
 */
#include "suggest/index/side_places.h"

#include "suggest/spelling/edit_distance.h"

#include <cstdint>

namespace tavrilo {

namespace {

// Lists per id of every place where `for_each_id(verse, visit)` visits it,
// counted first and then placed, so that each list is in file order.
template <class ForEachId>
FlatLists<VersePlace> places_of(std::size_t ids, std::size_t verses, ForEachId for_each_id) {
    // `for_each_id` runs twice per verse and must visit the same ids both times, or the second
    // walk would write outside the stretches that the first one measured.
    FlatLists<VersePlace> places;
    places.starts.assign(ids + 1, 0);
    for (std::size_t verse = 0; verse < verses; ++verse) {
        for_each_id(verse, [&places](std::uint32_t id) { ++places.starts[id + 1]; });
    }
    // Counts sit one slot late, so summing turns them into starts: counts 2, 0, 1 are held as 0,
    // 2, 0, 1 and become 0, 2, 2, 3.
    for (std::size_t i = 1; i < places.starts.size(); ++i) {
        places.starts[i] += places.starts[i - 1];
    }
    places.items.resize(places.starts.back());
    std::vector<std::uint32_t> next(places.starts.begin(), places.starts.end() - 1);
    for (std::size_t verse = 0; verse < verses; ++verse) {
        // The position counts visits within the verse, so it is a token's position in one caller
        // and a word's in the other; a word of two tokens moves later tokens on by two.
        std::uint32_t position = 0;
        for_each_id(verse, [&](std::uint32_t id) {
            places.items[next[id]++] = {static_cast<std::uint32_t>(verse), position++};
        });
    }
    return places;
}

} // namespace

// The lists walk the block's arrays directly: these are the longest walks
// of a read index.
FlatLists<VersePlace> token_places_of(const SideIndex& side) {
    const BlockU32s verse_starts = side.verse_words.starts;
    const BlockU32s spellings = side.verse_words.at.spellings;
    const BlockU32s token_starts = side.word_tokens.starts;
    const BlockU32s tokens = side.word_tokens.items;
    const WordId* const word_of = side.word_of.data();
    return places_of(side.token_count, side.verse_words.size(), [&](std::size_t verse, auto visit) {
        for (std::uint32_t i = verse_starts[verse]; i < verse_starts[verse + 1]; ++i) {
            // A verse stores spelling ids that run on across all words, so `word_of` must be
            // filled before this walk to lead back to the word.
            const WordId word = word_of[spellings[i]];
            for (std::uint32_t t = token_starts[word]; t < token_starts[word + 1]; ++t) {
                visit(tokens[t]);
            }
        }
    });
}

FlatLists<VersePlace> word_places_of(const SideIndex& side) {
    const BlockU32s verse_starts = side.verse_words.starts;
    const BlockU32s spellings = side.verse_words.at.spellings;
    const WordId* const word_of = side.word_of.data();
    return places_of(
        side.words.size(), side.verse_words.size(), [&](std::size_t verse, auto visit) {
            for (std::uint32_t i = verse_starts[verse]; i < verse_starts[verse + 1]; ++i) {
                visit(word_of[spellings[i]]);
            }
        });
}

KeysByLength keys_by_length_of(const SideIndex& side) {
    // Counted first, so that each length's list is placed once.
    const KeyLists& keys = side.words_by_key;
    std::vector<std::uint32_t> starts;
    for (std::uint32_t id = 0; id < keys.key_count(); ++id) {
        const std::size_t length = keys.key(id).size();
        // Length n needs slots n and n + 1, its start and its end. Keys of lengths 2, 3, 2 give
        // starts 0, 0, 0, 2, 3: length 2 takes items 0 and 1, length 3 item 2.
        if (starts.size() <= length + 1) {
            starts.resize(length + 2, 0);
        }
        ++starts[length + 1];
    }
    for (std::size_t i = 1; i < starts.size(); ++i) {
        starts[i] += starts[i - 1];
    }
    KeysByLength by_length;
    by_length.listed.resize(keys.key_count());
    std::vector<std::uint32_t> next(starts);
    for (std::uint32_t id = 0; id < keys.key_count(); ++id) {
        const std::u32string_view key = keys.key(id);
        by_length.listed[next[key.size()]++] = {id, letter_classes(key)};
    }
    // Lengths without keys get an empty list, so that `lengths` can be indexed by length. The
    // lists point into `listed`, which must not grow from here on.
    for (std::size_t length = 0; length + 1 < starts.size(); ++length) {
        by_length.lengths.emplace_back(by_length.listed.data() + starts[length],
                                       starts[length + 1] - starts[length]);
    }
    return by_length;
}

} // namespace tavrilo
