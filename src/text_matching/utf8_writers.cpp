/*
 * Enlarges a full buffer, at least doubling it.
 */
#include "text_matching/utf8_writers.h"

#include <algorithm>

namespace tavrilo::detail {

void GrowingBuffer::grow(std::size_t bytes) {
    const auto used = static_cast<std::size_t>(end - begin);
    out.resize(std::max(2 * out.size(), used + bytes));
    // resize() may move the bytes, which leaves the old pointers dangling.
    begin = out.data();
    end = begin + used;
    limit = begin + out.size();
}

} // namespace tavrilo::detail
