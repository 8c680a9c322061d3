#pragma once

#include "suggest/suggestions.h"

#include <string>
#include <vector>

namespace tavrilo::cli {

// The suggestions as tavrilo-search --suggest prints them, one a line:
// "ejaan\tٱلصَّلَوٰةَ\t55\t58\n", "ayat\t2:255\tAl-Baqarah\n", for a run of
// verses "ayat\t18:10-12\tAl-Kahf\n" (a whole sura: "ayat\t112:1-4\tAl-Ikhlas\n"),
// or "juz\t30\t78:1-114:6\n".
[[nodiscard]] std::string format_suggestions(const SuggestionIndex& index,
                                             const std::vector<Suggestion>& suggestions);

} // namespace tavrilo::cli
