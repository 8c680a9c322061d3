#include "suggest/spelling/edit_distance.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavrilo {

std::size_t capped_edit_distance(std::u32string_view a, std::u32string_view b, std::size_t cap) {
    if (a == b) {
        return 0;
    }
    const std::size_t beyond = cap + 1;
    if (cap == 0 || a.size() > EDIT_DISTANCE_MAX_LENGTH || b.size() > EDIT_DISTANCE_MAX_LENGTH) {
        return beyond;
    }
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if ((n > m ? n - m : m - n) > cap) {
        return beyond;
    }
    // One edit leaves the first or the last letter of a word of three or
    // more in place: most words of a list fail this at once.
    if (cap == 1 && n >= 3 && m >= 3 && a.front() != b.front() && a.back() != b.back()) {
        return beyond;
    }
    // Three rows of the table (the one two back is needed for swaps), of
    // which only the cells within `cap` of the diagonal are worked out;
    // every other cell counts as `far`.
    using Row = std::array<std::uint8_t, EDIT_DISTANCE_MAX_LENGTH + 2>;
    const auto far = static_cast<std::uint8_t>(std::min<std::size_t>(beyond, 255));
    std::array<Row, 3> rows;
    for (Row& row : rows) {
        row.fill(far);
    }
    Row* two_back = &rows[0];
    Row* previous = &rows[1];
    Row* current = &rows[2];
    for (std::size_t j = 0; j <= std::min(m, cap); ++j) {
        (*previous)[j] = static_cast<std::uint8_t>(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t low = i > cap ? i - cap : 1;
        const std::size_t high = std::min(m, i + cap);
        (*current)[low - 1] = low == 1 ? static_cast<std::uint8_t>(std::min(i, beyond)) : far;
        (*current)[high + 1] = far;
        std::uint8_t row_minimum = (*current)[low - 1];
        for (std::size_t j = low; j <= high; ++j) {
            const auto substitution =
                static_cast<std::uint8_t>((*previous)[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1));
            std::uint8_t best =
                std::min({static_cast<std::uint8_t>((*previous)[j] + 1),
                          static_cast<std::uint8_t>((*current)[j - 1] + 1), substitution});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                best = std::min(best, static_cast<std::uint8_t>((*two_back)[j - 2] + 1));
            }
            best = std::min(best, far);
            (*current)[j] = best;
            row_minimum = std::min(row_minimum, best);
        }
        // Every later row is at least this row's minimum.
        if (row_minimum > cap) {
            return beyond;
        }
        Row* reused = two_back;
        two_back = previous;
        previous = current;
        current = reused;
    }
    return std::min<std::size_t>((*previous)[m], beyond);
}

std::uint64_t letter_classes(std::u32string_view word) {
    std::uint64_t classes = 0;
    for (const char32_t c : word) {
        classes |= std::uint64_t{1} << (c % 64);
    }
    return classes;
}

} // namespace tavrilo
