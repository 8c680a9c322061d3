#pragma once

#include "search_window/widgets/suggestion_line.h"
#include "suggest/suggestions.h"

#include <QString>

namespace tavrilo {

// "QS Al-Baqarah (2):255", as the detail title and the citation name a verse.
[[nodiscard]] QString verse_name(const AyaRecord& record);

// "Juz 30".
[[nodiscard]] QString juz_name(int juz);

// A suggestion as its link shows it: a spelling as its text and "(N ayat)",
// an Arabic one set apart as a bidirectional isolate so that it reads right
// to left without pulling the count into its run; a verse by its name; a
// juz by its name and its first and last verse.
[[nodiscard]] SuggestionLink suggestion_link(const SuggestionIndex& index,
                                             const Suggestion& suggestion);

} // namespace tavrilo
