#pragma once

#include "suggest/index/suggestion_index.h"
#include "word_forms/word_families.h"

namespace tavrilo {

// The words of a load as the word families read them, taken from the
// index, which has read them already: each Arabic word with each of its
// written forms, each Indonesian token, counted, in order of first use.
// The views point into `index`.
[[nodiscard]] LoadedWords index_words(const SuggestionIndex& index);

} // namespace tavrilo
