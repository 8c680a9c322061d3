/*
 * Builds CSV text in memory and compares it byte for byte with stored files, so a changed expected
 * format needs those files changed too.
 */
#include "export/csv_export.h"
#include "sample_hits.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

using testing::export_data;
using testing::read_bytes;
using testing::sample_hits;

TEST(CsvFormat, MatchesGoldenBytes) {
    std::string out;
    append_hits_csv(out, sample_hits());
    EXPECT_EQ(out, read_bytes(export_data("hits.csv")));
}

TEST(CsvFormat, NoHitsGiveMarkAndHeaderOnly) {
    std::string out;
    append_hits_csv(out, {});
    EXPECT_EQ(out, read_bytes(export_data("header_only.csv")));
}

TEST(CsvFormat, ExtremeNumbersArePlainDecimal) {
    auto records =
        std::make_shared<const RecordList>(RecordList{{INT64_MIN, "x", INT64_MAX, "", "", ""}});
    std::string out;
    append_hits_csv(out, {{share_record(records, 0), SIZE_MAX, 0}});
    // Skips as many bytes as the header-only file holds, leaving just the data row. The expected
    // SIZE_MAX, 18446744073709551615, holds only where size_t has 64 bits.
    EXPECT_EQ(out.substr(read_bytes(export_data("header_only.csv")).size()),
              "-9223372036854775808,x,9223372036854775807,18446744073709551615,0,,\r\n");
}

} // namespace
} // namespace tavrilo
