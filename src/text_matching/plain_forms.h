#pragma once

#include <string>
#include <string_view>

namespace tavrilo::detail {

// The normal forms as the plain composition of whole-text ICU calls, one step
// after another. The fast paths of normal_forms.cpp fall back to these for
// the rare texts they cannot handle, and must give the same bytes for all others.
// The Arabic form with marks kept has one way only (marked_form.h), which
// normalize_arabic_plain gives too.
[[nodiscard]] std::string strip_marks_plain(std::string_view text);
[[nodiscard]] std::string normalize_arabic_plain(std::string_view text, bool ignore_marks);
[[nodiscard]] std::string normalize_indonesian_plain(std::string_view text);

} // namespace tavrilo::detail
