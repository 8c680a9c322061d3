#pragma once

#include "text_matching/arabic_standard_spelling.h"

#include <string>
#include <string_view>

namespace tavrilo {

// The loose key of a standard-spelling form: long alef and hamza left out,
// teh marbuta as heh, each run of one letter as one. Words that differ only
// in what the two spellings write differently share it.
// الصلاة -> لصله; الليل and اليل -> ليل; شييا -> شي.
[[nodiscard]] std::u32string arabic_key(std::u32string_view standard_spelling);
// The same into `key` (which must not hold `standard_spelling`).
void arabic_key_into(std::u32string_view standard_spelling, std::u32string& key);

} // namespace tavrilo
