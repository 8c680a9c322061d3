/*
 * Builds an export error's text from the step, path and errno value; fail() throws it at once,
 * while rewrite_in_place takes failure_text() to add the restore's outcome.
 */
#include "export/export_failure.h"

#include "base/failure_texts.h"
#include "export/export_error.h"

namespace tavrilo {

std::string failure_text(std::string_view step, const std::filesystem::path& path, int error) {
    std::string description(step);
    description += ' ';
    description += path.string();
    description += ": ";
    description += system_error_text(error);
    return description;
}

void fail(std::string_view step, const std::filesystem::path& path, int error) {
    throw ExportError(failure_text(step, path, error));
}

} // namespace tavrilo
