#pragma once

#include <string_view>

namespace tavrilo {

// A code point of one of the Unicode blocks of the Arabic script that the
// typed queries use: Arabic, Arabic Supplement, Arabic Extended-A and the
// two blocks of presentation forms.
[[nodiscard]] bool is_arabic_script(char32_t c);

// Whether any code point of the UTF-8 `text` is one of them.
[[nodiscard]] bool has_arabic_script(std::string_view text);

} // namespace tavrilo
