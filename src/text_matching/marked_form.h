#pragma once

#include "text_matching/traced_forms.h"

#include <string>
#include <string_view>

namespace tavrilo::detail {

// The Arabic normal form with the marks kept: ARABIC_CHAR_MAP (a tatweel
// takes the marks written on it along), NFD, then each letter keeps the
// marks that decide its reading (deciding_marks.h), in canonical order and
// without repeats; every other nonspacing mark is dropped, and whatever is
// neither a letter or number nor a kept mark separates tokens.
// "ٱلصَّلَوٰةَ" -> "الصَّلَوٰةَ" (alef, lam, sad with fatha and shadda,
// lam with fatha, waw with the dagger alef, teh marbuta with fatha);
// "مِنۢ" -> "مِن"; "naïve" -> "naive"; "ؤ" -> waw with hamza above.
//
// Composing first (NFC) would change nothing: the only compositions that
// the table then undoes are an alef with hamza or madda, and an alef keeps
// neither, since the table already makes أ, إ and آ the bare alef. Without
// that, "أٓ" would keep the madda and give a form that a second pass turns
// into the bare alef.
void normalize_arabic_marked_into(std::string_view text, std::string& out);

// The same form, every byte traced to the stored code points it came from:
// a letter and its kept marks all come from the letter through its last
// kept mark.
[[nodiscard]] TracedForm trace_arabic_marked(std::string_view text);

} // namespace tavrilo::detail
