/*
 * At least doubles a string its writer has outgrown, so repeated growth stays linear.
 */
#include "text_matching/utf8_text.h"

#include <algorithm>

namespace tavrilo::detail {

char* grow_buffer(std::string& out, std::size_t used, std::size_t extra) {
    out.resize(std::max(2 * out.size(), used + extra));
    return out.data();
}

} // namespace tavrilo::detail
