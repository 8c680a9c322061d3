#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The keys a sura name is compared by, ignoring case, hyphens, apostrophes,
// spaces and diacritics, in the looser Latin key of latin_spelling.h.
struct SuraNameKeys {
    std::vector<std::u32string> whole;
    std::vector<std::u32string> bare; // without a leading article, when there is one
};

// For a name of the loaded file, which may follow an English transliteration:
// "Ash-Shams" gives the keys of "Ash-Shams" and of "Asy-Syams"; "An-Nisa"
// also gives the bare key of "Nisa".
[[nodiscard]] SuraNameKeys file_sura_name_keys(std::string_view name);

// For a name as typed, given as the tokens of its Indonesian normal form:
// {"al", "baqoroh"} gives "albakarah" and the bare "bakarah".
[[nodiscard]] SuraNameKeys typed_sura_name_keys(const std::vector<std::string_view>& tokens);

} // namespace tavrilo
