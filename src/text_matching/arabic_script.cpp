/*
 * Tells Arabic script from other text by asking ICU for the Unicode block of each code point,
 * stopping at the first match.
 */
#include "text_matching/arabic_script.h"

#include "base/utf8_reading.h"

#include <unicode/uchar.h>

namespace tavrilo {

bool is_arabic_script(char32_t c) {
    switch (ublock_getCode(static_cast<UChar32>(c))) {
    case UBLOCK_ARABIC:
    case UBLOCK_ARABIC_SUPPLEMENT:
    case UBLOCK_ARABIC_EXTENDED_A:
    case UBLOCK_ARABIC_PRESENTATION_FORMS_A:
    case UBLOCK_ARABIC_PRESENTATION_FORMS_B:
        return true;
    default:
        return false;
    }
}

bool has_arabic_script(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // Reading a code point also advances pos, hence the loop header without a step.
        if (is_arabic_script(detail::next_code_point(text, pos))) {
            return true;
        }
    }
    return false;
}

} // namespace tavrilo
