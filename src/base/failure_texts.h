#pragma once

#include <string>

namespace tavrilo {

// Indonesian descriptions of the faults that expat and the system report in
// English, for the second line of an error message.

// What expat's error `code` (an enum XML_Error value) means:
// XML_ERROR_INVALID_TOKEN -> "dokumen tidak tersusun dengan benar (token
// tidak sah)". A code this table does not know, from a newer expat, keeps
// expat's own English text.
[[nodiscard]] std::string xml_error_text(int code);

// What the errno value `error` of a failed open, read, write, rename or
// close means: ENOENT -> "file atau folder tidak ada". Any other value keeps
// the system's own text.
[[nodiscard]] std::string system_error_text(int error);

} // namespace tavrilo
