#pragma once

#include <string>

namespace tavrilo {

// Indonesian descriptions of the faults that the system reports in English, for the second line of
// an error message.

// What the errno value `error` of a failed open, read, write, rename or
// close means: ENOENT -> "file atau folder tidak ada". Any other value keeps
// the system's own text.
[[nodiscard]] std::string system_error_text(int error);

} // namespace tavrilo
