#pragma once

#include "word_forms/found_forms.h"

#include <string>
#include <vector>

namespace tavrilo::cli {

// The forms a search by word forms found, as tavrilo-search --list-forms
// prints them, one a line in the window's order:
// "bentuk\tindonesia\tampunan\t74\t76\n".
[[nodiscard]] std::string format_found_forms(const std::vector<FoundForm>& forms);

} // namespace tavrilo::cli
