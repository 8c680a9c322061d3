// The fast normal forms against the plain composition of ICU calls, and the
// normal forms against themselves, over every text of the bundled data file
// and over the code points.
#include "code_point_text.h"
#include "text_matching/normal_forms.h"
#include "text_matching/plain_forms.h"
#include "text_matching/plain_traces.h"
#include "text_matching/traced_forms.h"
#include "verse_data/quran_xml.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <unicode/utf8.h>
#include <vector>

namespace tavrilo {
namespace {

// Every text of every verse: the Arabic, the translation, the bismillah and
// the sura name. Each normal form is run on all of them, so that the
// Indonesian form also meets Arabic marks and the Arabic form Latin letters.
const std::vector<std::string>& corpus() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const AyaRecord& record : load_quran_xml(TAVRILO_BUNDLED_DATA_FILE)) {
            for (const std::string* text :
                 {&record.arabic, &record.translation, &record.bismillah, &record.sura_name}) {
                if (!text->empty()) {
                    out.push_back(*text);
                }
            }
        }
        return out;
    }();
    return texts;
}

using testing::utf8;

// Compares every fast path with the plain one on `text`, and stops the test
// at the first difference, so that one fault does not print thousands.
void expect_same_as_plain(const std::string& text) {
    ASSERT_EQ(strip_marks(text), detail::strip_marks_plain(text)) << text;
    ASSERT_EQ(normalize_arabic(text, true), detail::normalize_arabic_plain(text, true)) << text;
    ASSERT_EQ(normalize_arabic(text, false), detail::normalize_arabic_plain(text, false)) << text;
    ASSERT_EQ(normalize_indonesian(text), detail::normalize_indonesian_plain(text)) << text;
}

// The traced forms hold the bytes of the normal forms, with one origin for
// each byte; with `both_ways` the plain tracing is checked as well.
void expect_traces_hold_the_forms(const std::string& text, bool both_ways) {
    const auto expect_form = [&](const TracedForm& traced, const std::string& form) {
        ASSERT_EQ(traced.text, form) << text;
        ASSERT_EQ(traced.origins.size(), form.size()) << text;
    };
    for (const bool ignore_marks : {true, false}) {
        const std::string form = normalize_arabic(text, ignore_marks);
        ASSERT_NO_FATAL_FAILURE(expect_form(trace_arabic(text, ignore_marks), form));
        if (both_ways) {
            ASSERT_NO_FATAL_FAILURE(
                expect_form(detail::trace_arabic_plain(text, ignore_marks), form));
        }
    }
    const std::string form = normalize_indonesian(text);
    ASSERT_NO_FATAL_FAILURE(expect_form(trace_indonesian(text), form));
    if (both_ways) {
        ASSERT_NO_FATAL_FAILURE(expect_form(detail::trace_indonesian_plain(text), form));
    }
}

TEST(BundledData, FastPathsGiveTheBytesOfThePlainComposition) {
    ASSERT_GT(corpus().size(), 12000U);
    for (const std::string& text : corpus()) {
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(text));
    }
}

TEST(BundledData, EachNormalFormIsItsOwnNormalForm) {
    for (const std::string& text : corpus()) {
        for (const bool ignore_marks : {true, false}) {
            const std::string arabic = normalize_arabic(text, ignore_marks);
            ASSERT_EQ(normalize_arabic(arabic, ignore_marks), arabic) << text;
        }
        const std::string indonesian = normalize_indonesian(text);
        ASSERT_EQ(normalize_indonesian(indonesian), indonesian) << text;
    }
}

// Every scalar value of the planes that hold assigned characters (0 to 3
// and 14); of the unassigned and private-use planes, the first and last 256.
bool swept(char32_t c) {
    const char32_t plane = c >> 16;
    const char32_t offset = c & 0xFFFF;
    return !U_IS_SURROGATE(c) && (plane <= 3 || plane == 14 || offset < 0x100 || offset >= 0xFF00);
}

// Each code point alone, between letters, and before two combining marks
// that compose with some letters and are reordered by others. The traced
// forms of the bundled data are checked in the search's span tests.
TEST(EveryCodePoint, FastPathsGiveTheBytesOfThePlainComposition) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!swept(c)) {
            continue;
        }
        const std::string one = utf8(c);
        for (const std::string& text : {one, "a" + one + "b", one + "\u0301\u0316"}) {
            ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(text))
                << "U+" << std::hex << static_cast<std::uint32_t>(c);
        }
        // The fast tracing, on the text where the code point meets marks,
        // in the planes where the normal forms' table and its exceptions lie.
        if (c < 0x20000) {
            ASSERT_NO_FATAL_FAILURE(expect_traces_hold_the_forms(one + "\u0301\u0316", false))
                << "U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

TEST(IllFormedText, FastPathsGiveTheBytesOfThePlainComposition) {
    const std::vector<std::string> texts = {
        "\x80",
        "\xFF",
        "ab\xC3",
        "\xC3(",
        "\xE2\x82",
        "\xE2\x82(",
        "\xF0\x9F\x98",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "a\xCC\x81\xFF",
        "\xD9\x8E\xFF\xD9\x8E",
        "\xD8\xA3\x80\xD9\x86",
        "e\xFF\xCC\x81",
    };
    for (const std::string& text : texts) {
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(text));
        ASSERT_NO_FATAL_FAILURE(expect_traces_hold_the_forms(text, true));
        const std::string arabic = normalize_arabic(text);
        EXPECT_EQ(normalize_arabic(arabic), arabic);
        const std::string indonesian = normalize_indonesian(text);
        EXPECT_EQ(normalize_indonesian(indonesian), indonesian);
    }
}

} // namespace
} // namespace tavrilo
