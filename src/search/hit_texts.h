#pragma once

#include "search/search_hit.h"
#include "text_matching/text_spans.h"
#include "verse_data/aya_record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrilo {

// The texts about hits that the window and tavrilo-search both show.

// The translation as the results table shows it: each line feed becomes a
// space, and a text of more than 160 code points keeps its first 157 and
// gains "...". A carriage return or tab stays. Counts code points, not
// bytes: 160 letters "é" (320 bytes) stay whole.
[[nodiscard]] std::string translation_preview(std::string_view translation);
// The same appended to `out`, and its length in code points.
void append_translation_preview(std::string& out, std::string_view translation);
[[nodiscard]] std::size_t translation_preview_width(std::string_view translation);

// The parts of the translation's spans that the preview shows, at the same
// code point offsets (a line feed becomes a space in place): a span that runs
// into the "..." of a shortened preview keeps only its shown part.
[[nodiscard]] std::vector<TextSpan> preview_spans(std::string_view translation,
                                                  const std::vector<TextSpan>& spans);

// "{sura_index}. {sura_name}", as the sura chooser and the table write a
// sura: (2, "Al-Baqarah") -> "2. Al-Baqarah".
[[nodiscard]] std::string sura_entry(std::int64_t sura_index, std::string_view sura_name);

// The statistics line after a search, without a line end, all numbers
// grouped: "Hasil \"rahmat\": 2 ayat cocok | 0 kemunculan Arab | 3 kemunculan
// Indonesia | total 3 kemunculan".
[[nodiscard]] std::string search_statistics(std::string_view raw_query, const HitList& hits);

// What a search says when its sura and juz share no verse, so that no hit
// could be found: (30, "Al-Baqarah") -> "Juz 30 tidak memuat Surah Al-Baqarah."
[[nodiscard]] std::string juz_without_sura_text(int juz, std::string_view sura_name);

} // namespace tavrilo
