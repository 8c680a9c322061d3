/*
 * Turns the window's state variables into one search and spreads its outcome over the window.
 * Missing records or a blank query end it early with a message, leaving the previous results as
 * they were. Otherwise the hits are stored first, since the table, the statistics and the status
 * line all follow from that search; the suggestion line is filled last.
 */
#include "base/number_text.h"
#include "base/whitespace.h"
#include "search/hit_texts.h"
#include "search/verse_search.h"
#include "search_window/tavrilo_app.h"
#include "search_window/utf8_qstring.h"
#include "search_window/window_texts.h"

#include <QLineEdit>
#include <string>

using namespace Qt::StringLiterals;

namespace tavrilo {

std::optional<std::int64_t> TavriloApp::_sura_filter_index() const {
    const QString choice = sura_var.value();
    if (choice.isEmpty() || choice == SURA_ALL) {
        return std::nullopt;
    }
    // Only the text before the first full stop is parsed, so a choice such as "2. Name" gives "2".
    return parse_whole_number(to_utf8(choice.section(u'.', 0, 0)));
}

void TavriloApp::search() {
    if (records->empty()) {
        dialogs->warning(this, app_name(), u"Data XML belum dimuat."_s);
        return;
    }
    // The trimmed query and the settings are views into this string, so it must outlive every use
    // of them below.
    const std::string query = to_utf8(query_var.value());
    const std::string_view raw_query = trim(query);
    if (raw_query.empty()) {
        dialogs->information(this, app_name(), u"Masukkan kata atau frasa yang akan dicari."_s);
        query_entry->setFocus();
        return;
    }

    const QString field = field_var.value();
    const SearchSettings settings{
        .raw_query = raw_query,
        .sides = sides_for_field(to_utf8(field)),
        .whole_word = match_var.value() == MATCH_WHOLE_WORDS,
        .ignore_marks = ignore_marks_var.value(),
        .sura_filter = _sura_filter_index(),
    };
    current_hits = find_hits(records, settings);
    hits_search = {std::string(raw_query), settings.sides, settings.whole_word,
                   settings.ignore_marks};
    // Reads current_hits, so the new hits must already be in place.
    _populate_results();
    stats_var = to_qstring(search_statistics(raw_query, current_hits));
    status_var = u"Pencarian selesai | Bidang: " % field % u" | Mode: " % match_var.value() %
                 u" | Surah: " % sura_var.value();
    _fill_suggestions(
        {.raw_query = raw_query, .sides = settings.sides, .sura_filter = settings.sura_filter});
}

} // namespace tavrilo
