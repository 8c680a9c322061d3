// The per-sura and per-juz CSV: its header records, the kind column, and
// the CSV conventions (byte-order mark, CRLF, quotes only where needed).
#include "export/spread_csv.h"

#include <gtest/gtest.h>
#include <string>

namespace tavrilo {
namespace {

// The UTF-8 byte-order mark. Each expected text below starts with it, those with no data records
// included.
const std::string BOM = "\xEF\xBB\xBF";

// With the last argument true, the kind follows the sura number: 1 and 114 give Makkiyah, 2 gives
// Madaniyah.
TEST(SpreadCsv, PerSuraWithTheKindOfAStandardFile) {
    std::string out;
    append_sura_spread_csv(
        out,
        {{1, "Al-Fatihah", {1, 0, 2}}, {2, "Al-Baqarah", {12, 3, 40}}, {114, "An-Nas", {6, 0, 6}}},
        true);
    EXPECT_EQ(out, BOM + "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\r\n"
                         "1,Al-Fatihah,Makkiyah,1,0,2\r\n"
                         "2,Al-Baqarah,Madaniyah,12,3,40\r\n"
                         "114,An-Nas,Makkiyah,6,0,6\r\n");
}

TEST(SpreadCsv, PerSuraOfAnotherFileLeavesTheKindEmpty) {
    std::string out;
    // The first name holds a comma and quotes, so the field is wrapped in quotes and each inner
    // quote is doubled. The kind is left empty but keeps its column, hence the two commas in a row
    // before the verse count.
    append_sura_spread_csv(out, {{2, "Sapi, betina \"muda\"", {1, 1, 0}}, {0, "Nol", {2, 0, 2}}},
                           false);
    EXPECT_EQ(out, BOM + "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\r\n"
                         "2,\"Sapi, betina \"\"muda\"\"\",,1,1,0\r\n"
                         "0,Nol,,2,0,2\r\n");
    // A sura number the standard numbering lacks has no kind either.
    out.clear();
    // The last argument is true here, so the empty kind can only come from the number 115.
    append_sura_spread_csv(out, {{115, "Lain", {1, 0, 1}}}, true);
    EXPECT_EQ(out, BOM + "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\r\n"
                         "115,Lain,,1,0,1\r\n");
}

TEST(SpreadCsv, PerJuzAndTheHeaderAlone) {
    std::string out;
    append_juz_spread_csv(out, {{1, {148, 10, 200}}, {30, {564, 0, 1000}}});
    EXPECT_EQ(out, BOM + "juz,ayat,hit_arab,hit_indonesia\r\n"
                         "1,148,10,200\r\n"
                         "30,564,0,1000\r\n");
    out.clear();
    // An empty list still gives the mark and the header record with its CRLF.
    append_juz_spread_csv(out, {});
    EXPECT_EQ(out, BOM + "juz,ayat,hit_arab,hit_indonesia\r\n");
    out.clear();
    append_sura_spread_csv(out, {}, true);
    EXPECT_EQ(out, BOM + "surah_index,surah_name,kind,ayat,hit_arab,hit_indonesia\r\n");
}

} // namespace
} // namespace tavrilo
