#pragma once

#include "text_matching/traced_forms.h"

#include <string_view>

namespace tavrilo::detail {

// The traced normal forms as the plain composition of whole-text steps, the
// way plain_forms.h makes the normal forms: each step notes where its output
// came from in its input (ICU's Edits for NFD, NFKC and case folding), and
// the notes of all steps together lead back to the source text. The fast
// tracing falls back to these, and must give the same spans for all other texts.
// The Arabic form with marks kept has one way only (marked_form.h), which
// trace_arabic_plain gives too.
[[nodiscard]] TracedForm trace_arabic_plain(std::string_view text, bool ignore_marks);
[[nodiscard]] TracedForm trace_indonesian_plain(std::string_view text);

} // namespace tavrilo::detail
