/*
 * Writes each form as one line of five tab-separated fields, with the spelling copied as it is,
 * without quoting or escaping. An empty list gives an empty string.
 */
#include "search_cli/form_lines.h"

namespace tavrilo::cli {

std::string format_found_forms(const std::vector<FoundForm>& forms) {
    std::string text;
    for (const FoundForm& form : forms) {
        text += "bentuk\t";
        text += form.arabic ? "arab" : "indonesia";
        text += '\t';
        text += form.spelling;
        text += '\t';
        text += std::to_string(form.verses);
        text += '\t';
        text += std::to_string(form.occurrences);
        text += '\n';
    }
    return text;
}

} // namespace tavrilo::cli
