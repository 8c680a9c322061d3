#pragma once

#include "search/verse_search.h"

#include <string>

namespace tavrilo {

// The settings of the search that found the window's hits, kept beside them
// so that a hit can show where it matched. Owns its query.
struct HitsSearch {
    std::string raw_query;
    SearchSides sides{false, false}; // no side before the first search
    bool whole_word = true;
    bool ignore_marks = true;

    [[nodiscard]] SearchSettings settings() const {
        return {raw_query, sides, whole_word, ignore_marks, {}};
    }
};

} // namespace tavrilo
