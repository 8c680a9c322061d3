#pragma once

#include "suggest/index/suggestion_index.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// Verses that stand one after another in the records, of one sura: the
// positions of the first and the last, both included.
struct VerseSpan {
    std::size_t first;
    std::size_t last;

    friend bool operator==(const VerseSpan&, const VerseSpan&) = default;
};

// A reference that asks for verses beyond the last verse of its sura.
struct SuraEnd {
    std::int64_t sura_index = 0;
    std::string sura_name;
    std::int64_t last_aya = 0; // the last verse the records hold of it
};

// What a query that names verses looks like:
// - one verse: "2:255", "2/255", "112 1", "QS 2:255", "Q.S. Al-Baqarah [2]: 255",
//   "QS. Al-Baqarah: 255", "al baqarah ayat 255", "surat yasin ayat 1",
//   "QS Ali Imran (3):104";
// - a range: "18:10-12", "Al Ikhlas 1-4", "QS. Ath-Thalaq: 2-3";
// - a whole sura: "al kahfi", "QS 18", "surat yasin", "yasin";
// - verses known by a name: "ayat kursi", "amanar rasul" (reference_tables.h).
// The sura is named by its number, by a name of the loaded file or by a
// name readers give it (case, hyphens, apostrophes, spaces, diacritics and
// the common transliterations ignored).
struct ReferenceReading {
    bool names_a_verse = false; // the query has that shape, sura found
    // Said to be a reference by more than a name alone: a number, QS,
    // surat, ayat, a colon, or a name of verses. A bare sura name ("yasin",
    // "al kahfi") may also be a word the reader looks for.
    bool marked = false;
    std::vector<VerseSpan> verses;   // what the records hold of it, in file order
    std::optional<SuraEnd> past_end; // set when it reaches beyond its sura
};

[[nodiscard]] ReferenceReading read_verse_reference(const SuggestionIndex& index,
                                                    std::string_view query);

} // namespace tavrilo
