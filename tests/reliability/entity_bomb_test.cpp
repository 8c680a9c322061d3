// Entity expansion bombs must be stopped by the parser early, before they
// cost memory. A test program of its own, so that the peak resident size it
// checks belongs to the bombs alone.
#include "fixture_paths.h"
#include "verse_data/quran_xml.h"
#include "verse_data/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace tavrilo {
namespace {

using ::testing::HasSubstr;
using testing::reliability_fixture;
using testing::TempDir;

// Far below the gigabytes a bomb expands to, far above what a rejected one
// costs even under AddressSanitizer.
constexpr long MAX_GROWTH_KIB = 64L * 1024;

long peak_resident_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One entity of 20,000 characters referenced 20,000 times in one attribute:
// 400 MB once expanded, from a file of about 100 kB.
std::string quadratic_blowup() {
    std::string text = "<!DOCTYPE quran [<!ENTITY a \"" + std::string(20'000, 'a') +
                       "\">]><quran><sura index=\"1\"><aya index=\"1\" text=\"";
    for (int i = 0; i < 20'000; ++i) {
        text += "&a;";
    }
    return text + "\"/></sura></quran>";
}

TEST(EntityBomb, StoppedByTheParserInBoundedMemory) {
    const TempDir dir;
    const auto blowup = dir.write("quadratic.xml", quadratic_blowup());
    const long before = peak_resident_kib();
    for (const auto& path : {reliability_fixture("billion_laughs.xml"), blowup}) {
        SCOPED_TRACE(path.filename().string());
        try {
            const RecordList records = load_quran_xml(path);
            ADD_FAILURE() << "loaded " << records.size() << " records";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("batas penggandaan masukan"));
        }
        EXPECT_LT(peak_resident_kib() - before, MAX_GROWTH_KIB);
    }
}

} // namespace
} // namespace tavrilo
