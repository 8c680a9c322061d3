#pragma once

#include <string>
#include <string_view>

namespace tavrilo {

// The standard (keyboard) spelling of a word written in the Mushaf's
// Uthmani spelling, in the letters of the search's normal form with marks
// ignored: a dagger alef becomes an alef, a waw or yeh that carries only a
// dagger alef is that alef, a hamza gets the seat standard spelling gives it,
// and the small waw and yeh of a lengthened pronoun go. A word typed in
// standard spelling comes out as its normal form.
// ٱلصَّلَوٰةَ -> الصلاة; ٱلۡكِتَٰبِ -> الكتاب; شَيۡـًٔا -> شييا (as typed شيئا gives);
// بِهِۦ -> به; ءَامَنُواْ -> امنوا; يَٰٓأَيُّهَا -> ياايها.
[[nodiscard]] std::u32string standard_arabic_spelling(std::u32string_view word);
// The same into `out` (which must not hold `word`), whose buffer a loop
// over many words can reuse.
void standard_arabic_spelling_into(std::u32string_view word, std::u32string& out);

// A word of the Mushaf as the suggestions show it and the word
// families read it: the pause signs above it
// left out, and whatever is neither letter nor mark cut off at both ends.
[[nodiscard]] std::string arabic_surface(std::string_view raw_word);
// The same without a copy: `raw_word` itself when nothing is left out (as
// for most words), else the surface written into `buffer`.
[[nodiscard]] std::string_view arabic_surface(std::string_view raw_word, std::string& buffer);

} // namespace tavrilo
