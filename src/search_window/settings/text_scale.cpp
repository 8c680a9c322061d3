#include "search_window/settings/text_scale.h"

#include <algorithm>

namespace tavrilo {

TextScale TextScale::from_percent(int percent) {
    const int bounded = std::clamp(percent, SMALLEST, LARGEST);
    // The nearest step counted from the smallest size; a half step goes up.
    const int steps = (bounded - SMALLEST + STEP / 2) / STEP;
    return TextScale(std::min(LARGEST, SMALLEST + steps * STEP));
}

TextScale TextScale::larger() const {
    return from_percent(share + STEP);
}

TextScale TextScale::smaller() const {
    return from_percent(share - STEP);
}

} // namespace tavrilo
