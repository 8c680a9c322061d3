#pragma once

#include "search_window/widgets/suggestion_line.h"
#include "suggest/suggestions.h"
#include "word_forms/found_forms.h"

#include <QString>

namespace tavrilo {

// "QS Al-Baqarah (2):255", as the detail title and the citation name a verse.
[[nodiscard]] QString verse_name(const AyaRecord& record);

// "Juz 30".
[[nodiscard]] QString juz_name(int juz);

// Verses named by a reference: "QS Al-Kahf (18):10-12" for a run,
// "QS Al-Baqarah (2):255" for one verse, runs of several suras one after
// another, separated by commas.
[[nodiscard]] QString verses_name(const RecordList& records, const std::vector<VerseSpan>& spans);

// "Surah Al-Baqarah hanya memiliki 286 ayat.": a reference beyond its sura.
[[nodiscard]] QString past_end_note(const SuraEnd& end);

// What the line says when a query found nothing and the spelling it was
// taken for is shown instead: "Tidak ada hasil untuk "الصلاة"; ditampilkan
// hasil untuk "ٱلصَّلَوٰةَ"", each text set apart as a bidirectional isolate
// where it reads right to left.
[[nodiscard]] QString shown_instead_note(const QString& typed, const QString& shown);

// A suggestion as its link shows it: a spelling as its text and "(N ayat)",
// an Arabic one set apart as a bidirectional isolate so that it reads right
// to left without pulling the count into its run; a verse by its name; a
// juz by its name and its first and last verse.
[[nodiscard]] SuggestionLink suggestion_link(const SuggestionIndex& index,
                                             const Suggestion& suggestion);

// A form a search by word forms found, as its link shows it: "ampunan (74)",
// with what the search for it alone finds; an Arabic one set apart as above.
[[nodiscard]] SuggestionLink found_form_link(const FoundForm& form, std::size_t verses);
// "+3 bentuk lain", or nothing for `more` below 1.
[[nodiscard]] QString more_forms_text(int more);
// The offer of the search by every form: "Semua bentuk kata: 204 ayat".
[[nodiscard]] SuggestionLink word_forms_offer_link(std::size_t verses);

} // namespace tavrilo
