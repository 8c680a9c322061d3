#pragma once

#include "suggest/index/suggestion_index.h"

namespace tavrilo {

// Where each token, and each word, of `side` stands in its verses: (verse,
// position), in file order, from the words of each verse.
[[nodiscard]] FlatLists<VersePlace> token_places_of(const SideIndex& side);
[[nodiscard]] FlatLists<VersePlace> word_places_of(const SideIndex& side);

// The keys of `side` by length, each length's in the order of their ids, as
// the typo search walks them.
[[nodiscard]] KeysByLength keys_by_length_of(const SideIndex& side);

} // namespace tavrilo
