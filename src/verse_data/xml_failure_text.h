#pragma once

#include <string>

namespace tavrilo {

// The Indonesian description of a fault expat reports in English, for the
// second line of an error message.

// What expat's error `code` (an enum XML_Error value) means:
// XML_ERROR_INVALID_TOKEN -> "dokumen tidak tersusun dengan benar (token
// tidak sah)". A code this table does not know, from a newer expat, keeps
// expat's own English text.
[[nodiscard]] std::string xml_error_text(int code);

} // namespace tavrilo
