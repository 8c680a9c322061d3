#pragma once

#include "search/search_hit.h"

#include <cstddef>
#include <vector>

namespace tavrilo {

// What the results can be ordered by: the columns of the results table.
enum class HitOrderKey {
    position, // file order, as the search found them
    sura,     // the sura number
    aya,      // the verse number
    arabic_count,
    indonesia_count,
    translation, // the translation, in Indonesian alphabetical order
};

// The first order a column gives: the counts most first, every other
// column smallest first.
[[nodiscard]] bool starts_descending(HitOrderKey key);

// The positions of `hits` in the order of `key`, descending or not; hits
// that the key does not tell apart keep their file order, in both
// directions. For counts {1, 3, 1, 2} by arabic_count descending: {1, 3, 0, 2}.
[[nodiscard]] std::vector<std::size_t> hit_order(const HitList& hits, HitOrderKey key,
                                                 bool descending);

} // namespace tavrilo
