/*
 * Fills the distance table row by row in fixed arrays, and gives up as soon as the result must
 * exceed the cap.
 */
#include "search/edit_distance.h"

#include <algorithm>
#include <array>

namespace tavrilo {

std::size_t capped_edit_distance(std::u32string_view a, std::u32string_view b, std::size_t cap) {
    if (a == b) {
        return 0;
    }
    const std::size_t beyond = cap + 1;
    if (a.size() > EDIT_DISTANCE_MAX_LENGTH || b.size() > EDIT_DISTANCE_MAX_LENGTH) {
        return beyond;
    }
    const std::size_t length_gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    // Each insertion or deletion changes the length by one, so five letters against one cost at
    // least 4.
    if (length_gap > cap) {
        return beyond;
    }
    // Three rows of the usual table: the one two back is needed for swaps.
    using Row = std::array<std::size_t, EDIT_DISTANCE_MAX_LENGTH + 1>;
    Row two_back{};
    Row previous{};
    Row current{};
    // Row 0: the first j letters of `b` take j insertions from nothing.
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t row_minimum = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            std::size_t best = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            // For "ab" and "ba" at i = j = 2, two_back[0] + 1 gives 1, where the other three steps
            // give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                best = std::min(best, two_back[j - 2] + 1);
            }
            current[j] = best;
            row_minimum = std::min(row_minimum, best);
        }
        // Every later row is at least this row's minimum.
        if (row_minimum > cap) {
            return beyond;
        }
        two_back = previous;
        previous = current;
    }
    return std::min(previous[b.size()], beyond);
}

} // namespace tavrilo
