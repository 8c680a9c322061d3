#include "search_cli/suggestion_lines.h"

#include "verse_data/standard_numbering.h"

#include <algorithm>

namespace tavrilo::cli {

namespace {

// A sura name of a data file may hold tabs or line breaks; the line keeps
// its columns.
std::string one_field(std::string text) {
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
            const VerseSpan span = juz_verses(suggestion.juz);
            out += "juz\t" + std::to_string(suggestion.juz) + '\t' +
                   std::to_string(span.first.sura) + ':' + std::to_string(span.first.aya) + '-' +
                   std::to_string(span.last.sura) + ':' + std::to_string(span.last.aya) + '\n';
        } else if (suggestion.kind == Suggestion::Kind::verse) {
            const AyaRecord& record = (*index.records())[suggestion.record];
            out += "ayat\t" + std::to_string(record.sura_index) + ':' +
                   std::to_string(record.aya_index) + '\t' + one_field(record.sura_name) + '\n';
        } else {
            out += "ejaan\t" + one_field(suggestion.text) + '\t' +
                   std::to_string(suggestion.count.verses) + '\t' +
                   std::to_string(suggestion.count.occurrences) + '\n';
        }
    }
    return out;
}

} // namespace tavrilo::cli
