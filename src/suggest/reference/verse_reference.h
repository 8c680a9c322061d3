#pragma once

#include "suggest/index/suggestion_index.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace tavrilo {

// A verse that a query names.
struct VerseReference {
    std::size_t record; // its position in the records
};

// What a query that names a verse looks like: "2:255", "QS 2:255",
// "QS. Al-Baqarah: 255", "Al-Baqarah 255", "al baqarah ayat 255",
// "surat yasin ayat 1", "QS Ali Imran (3):104". The sura is named by its
// number or by a name of the loaded file (case, hyphens, apostrophes,
// spaces, diacritics and the common transliterations ignored).
struct ReferenceReading {
    bool names_a_verse = false;          // the query has that shape, sura found
    std::optional<VerseReference> verse; // and the verse exists in the records
};

[[nodiscard]] ReferenceReading read_verse_reference(const SuggestionIndex& index,
                                                    std::string_view query);

} // namespace tavrilo
