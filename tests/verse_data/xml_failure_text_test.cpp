/*
 * Compares xml_error_text with expat's own XML_ErrorString over the codes from XML_ERROR_NO_MEMORY
 * to XML_ERROR_AMPLIFICATION_LIMIT_BREACH, then with the code just past them, and pins the exact
 * Indonesian wording of a few faults.
 */
#include "verse_data/xml_failure_text.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <string>

namespace tavrilo {
namespace {

// A code missing from the table would come out in expat's English.
TEST(XmlErrorText, EveryExpatCodeHasItsOwnText) {
    for (int code = XML_ERROR_NO_MEMORY; code <= XML_ERROR_AMPLIFICATION_LIMIT_BREACH; ++code) {
        SCOPED_TRACE(code);
        const char* english = XML_ErrorString(static_cast<XML_Error>(code));
        // Stops the test on null, because the comparison below would build a string from this
        // pointer.
        ASSERT_NE(english, nullptr);
        const std::string text = xml_error_text(code);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, english);
    }
}

// A code from a newer expat keeps its English text rather than none.
TEST(XmlErrorText, UnknownCodeIsStillDescribed) {
    const int code = XML_ERROR_AMPLIFICATION_LIMIT_BREACH + 1;
    const char* english = XML_ErrorString(static_cast<XML_Error>(code));
    const std::string text = xml_error_text(code);
    EXPECT_FALSE(text.empty());
    // An expat that doesn't know this code returns null, so there is no English to compare with
    // and the non-empty check above has to suffice.
    if (english != nullptr) {
        EXPECT_EQ(text, english);
    }
}

TEST(XmlErrorText, CommonFaults) {
    const struct {
        XML_Error code;
        const char* text;
    } cases[] = {
        {XML_ERROR_INVALID_TOKEN, "dokumen tidak tersusun dengan benar (token tidak sah)"},
        {XML_ERROR_NO_ELEMENTS, "tidak ada elemen"},
        {XML_ERROR_UNCLOSED_TOKEN, "token tidak ditutup"},
        {XML_ERROR_UNDEFINED_ENTITY, "entitas tidak dideklarasikan"},
        {XML_ERROR_UNKNOWN_ENCODING, "pengodean tidak dikenal"},
        {XML_ERROR_AMPLIFICATION_LIMIT_BREACH,
         "batas penggandaan masukan (dari DTD dan entitas) terlampaui"},
    };
    // Comparing with the literal text catches swapped table entries, which the loop over the codes
    // would let pass.
    for (const auto& c : cases) {
        EXPECT_EQ(xml_error_text(c.code), c.text);
    }
}

} // namespace
} // namespace tavrilo
