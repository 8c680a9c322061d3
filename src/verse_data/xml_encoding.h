#pragma once

#include <expat.h>

namespace tavrilo {

// An unknown-encoding handler for expat that serves every single-byte
// encoding ICU has a converter for, windows-1256 among them, by filling
// expat's 256-entry table from the converter. Multi-byte and unknown
// encodings are declined, which makes expat fail with "unknown encoding".
int XMLCALL single_byte_encoding_handler(void* handler_data, const XML_Char* name,
                                         XML_Encoding* info);

} // namespace tavrilo
