/*
 * Turns suggestions into tab-separated lines in list order, the kind first. Verse spans are
 * positions in the index's records, so `index` must be the one the suggestions came from; juz
 * lines use the standard numbering and never read the records.
 */
#include "search_cli/suggestion_lines.h"

#include "verse_data/standard_numbering.h"

#include <algorithm>

namespace tavrilo::cli {

namespace {

// A sura name of a data file may hold tabs or line breaks; the line keeps
// its columns.
std::string one_field(std::string text) {
    // Replaces byte for byte, so "\r\n" becomes two spaces; no multi-byte UTF-8 letter contains
    // these values.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

std::string format_suggestions(const SuggestionIndex& index,
                               const std::vector<Suggestion>& suggestions) {
    std::string out;
    for (const Suggestion& suggestion : suggestions) {
        if (suggestion.kind == Suggestion::Kind::juz) {
            const JuzSpan span = juz_verses(suggestion.juz);
            out += "juz\t" + std::to_string(suggestion.juz) + '\t' +
                   std::to_string(span.first.sura) + ':' + std::to_string(span.first.aya) + '-' +
                   std::to_string(span.last.sura) + ':' + std::to_string(span.last.aya) + '\n';
        } else if (suggestion.kind == Suggestion::Kind::verse) {
            // Each span gets its own line; a suggestion without spans prints nothing.
            for (const VerseSpan& span : suggestion.verses) {
                const AyaRecord& first = (*index.records())[span.first];
                const AyaRecord& last = (*index.records())[span.last];
                out += "ayat\t" + std::to_string(first.sura_index) + ':' +
                       std::to_string(first.aya_index);
                // `last` is inclusive. Only its aya is written, so a span must stay within one
                // sura: 2:3 to 2:5 gives "2:3-5".
                if (span.last != span.first) {
                    out += '-' + std::to_string(last.aya_index);
                }
                out += '\t' + one_field(first.sura_name) + '\n';
            }
        } else {
            out += "ejaan\t" + one_field(suggestion.text) + '\t' +
                   std::to_string(suggestion.count.verses) + '\t' +
                   std::to_string(suggestion.count.occurrences) + '\n';
        }
    }
    return out;
}

} // namespace tavrilo::cli
