#include "verse_data/xml_encoding.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

namespace tavrilo {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

bool is_single_byte(const UConverter* converter) {
    switch (ucnv_getType(converter)) {
    case UCNV_SBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
        return true;
    default:
        return false;
    }
}

// The code point that `byte` stands for, or -1 when the converter has no
// mapping for it (expat then rejects the byte as an invalid character).
int decode_byte(UConverter* converter, unsigned char byte) {
    const char source = static_cast<char>(byte);
    UChar target[2];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, target, 2, &source, 1, &status);
    if (U_FAILURE(status) || length != 1 || U16_IS_SURROGATE(target[0])) {
        return -1;
    }
    return target[0];
}

} // namespace

int XMLCALL single_byte_encoding_handler(void* /*handler_data*/, const XML_Char* name,
                                         XML_Encoding* info) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name, &status));
    if (U_FAILURE(status) || !is_single_byte(converter.get())) {
        return XML_STATUS_ERROR;
    }
    // Unmapped bytes must not turn into U+FFFD or a substitute silently.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status)) {
        return XML_STATUS_ERROR;
    }
    for (int byte = 0; byte < 256; ++byte) {
        info->map[byte] = decode_byte(converter.get(), static_cast<unsigned char>(byte));
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // namespace tavrilo
