/*
 * Writes a small block with values of several kinds and reads it back, checking both the values
 * and some of the raw bytes. The same sample is then cut at each shorter length, and blocks with
 * absurd lengths, a number at its bound or left-over bytes are read, where the reader must throw
 * DamagedBlock. Reads have to follow the order of the writes, since a reader goes on from where
 * its last read ended.
 */
#include "base/byte_reader.h"
#include "base/byte_writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrilo {
namespace {

// Two 32-bit fields, so eight bytes a record; the defaulted equality lets gtest compare whole
// vectors of them.
struct Pair {
    std::uint32_t first;
    std::uint32_t second;
    bool operator==(const Pair&) const = default;
};

std::string sample_block() {
    ByteWriter writer;
    writer.u32(0x01020304);
    writer.i64(-5);
    writer.text("ٱلرَّحۡمَٰنِ");
    writer.u32_array(std::vector<std::uint32_t>{1, 2, 0xFFFFFFFF});
    writer.code_points(U"\U0001F600\u0671a");
    writer.u32_records(std::vector<Pair>{{1, 0x0A0B0C0D}, {3, 4}});
    return writer.take();
}

TEST(ByteBlock, ReadsBackWhatWasWrittenInLittleEndianOrder) {
    const std::string block = sample_block();
    EXPECT_EQ(block.substr(0, 4), std::string("\x04\x03\x02\x01", 4));
    ByteReader reader(block);
    EXPECT_EQ(reader.u32(), 0x01020304U);
    EXPECT_EQ(reader.i64(), -5);
    EXPECT_EQ(reader.text(), "ٱلرَّحۡمَٰنِ");
    // The copy keeps its own position, so the same array is read once as a vector and once as a
    // view. Both must use up the same number of bytes.
    ByteReader viewing = reader;
    EXPECT_EQ(reader.u32_array(), (std::vector<std::uint32_t>{1, 2, 0xFFFFFFFF}));
    const U32View view = viewing.u32_view();
    ASSERT_EQ(view.size(), 3U);
    EXPECT_EQ(view[0], 1U);
    EXPECT_EQ(view[2], 0xFFFFFFFFU);
    EXPECT_EQ(viewing.left(), reader.left());
    // Where the code points start: an eight-byte count, then U+1F600 as the first of them.
    const std::size_t code_points_at = block.size() - reader.left();
    EXPECT_EQ(reader.code_points(), U"\U0001F600\u0671a");
    // Each code point as a little-endian 32-bit number, after its count.
    EXPECT_EQ(block.substr(code_points_at + 8, 4), std::string("\x00\xF6\x01\x00", 4));
    EXPECT_EQ(reader.u32_records<Pair>(), (std::vector<Pair>{{1, 0x0A0B0C0D}, {3, 4}}));
    // The two records fill the last 16 bytes, so 12 from the end is the second field of the first
    // record.
    EXPECT_EQ(block.substr(block.size() - 12, 4), std::string("\x0D\x0C\x0B\x0A", 4));
    EXPECT_NO_THROW(reader.expect_end());
}

TEST(ByteBlock, EveryCutShortBlockIsDamagedNeverReadPastItsEnd) {
    const std::string block = sample_block();
    for (std::size_t size = 0; size < block.size(); ++size) {
        const std::string cut = block.substr(0, size);
        ByteReader reader(cut);
        // Which read throws depends on the cut: with 0 to 3 bytes it is the u32, with 4 to 11 the
        // i64.
        EXPECT_THROW(
            {
                (void)reader.u32();
                (void)reader.i64();
                (void)reader.text();
                ByteReader viewing = reader;
                (void)viewing.u32_view();
                (void)reader.u32_array();
                (void)reader.code_points();
                (void)reader.u32_records<Pair>();
            },
            DamagedBlock)
            << size;
    }
}

TEST(ByteBlock, HugeLengthsAndOutOfRangeNumbersAreDamaged) {
    ByteWriter huge;
    // Taken as a count of four-byte numbers, 2^64 - 1 would wrap to 2^64 - 4 bytes in a careless
    // 64-bit product.
    huge.u64(~std::uint64_t{0});
    EXPECT_THROW((void)ByteReader(huge.block()).text(), DamagedBlock);
    EXPECT_THROW((void)ByteReader(huge.block()).u32_array(), DamagedBlock);
    EXPECT_THROW((void)ByteReader(huge.block()).u32_view(), DamagedBlock);
    EXPECT_THROW((void)ByteReader(huge.block()).code_points(), DamagedBlock);
    EXPECT_THROW((void)ByteReader(huge.block()).u32_records<Pair>(), DamagedBlock);

    ByteWriter number;
    number.u32(10);
    // The bound is exclusive: 10 passes below 11 and is refused below 10.
    EXPECT_EQ(ByteReader(number.block()).u32_below(11), 10U);
    EXPECT_THROW((void)ByteReader(number.block()).u32_below(10), DamagedBlock);

    ByteWriter longer;
    longer.u32(1);
    longer.u32(2);
    ByteReader reader(longer.block());
    (void)reader.u32();
    // Four of the eight bytes are still unread here.
    EXPECT_THROW(reader.expect_end(), DamagedBlock);
}

} // namespace
} // namespace tavrilo
