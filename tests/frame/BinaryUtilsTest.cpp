/*
 * Checks bit ranges in a 64-bit integer, big-endian reads and writes at byte offsets, byte swaps,
 * inflating and two array helpers. The read and write calls return the number of bytes they
 * handled, so the tests add each result to a running offset. For inflating, compress builds the
 * zlib or gzip input that gunzip must turn back into the same text.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstring>

#include "frame/BinaryUtils.h"
#include "frame/EndianUtil.h"

namespace {

TEST(BinaryUtilsTest, BitFieldsOfStamps) {
    int64_t stamp = 0;
    // Both ends of the range are inclusive: 5 placed in bits 8 to 15 is 5 << 8, or 0x500.
    setBit(stamp, 5, 8, 15);
    EXPECT_EQ(stamp, 0x500);
    EXPECT_EQ(getBit(stamp, 8, 15), 5);
    // The new bits are ORed in, so 5 | 3 reads back as 7.
    setBit(stamp, 0x3, 8, 15);  // the range is not cleared first
    EXPECT_EQ(getBit(stamp, 8, 15), 7);
    // Four bits remain of 0x1FF, which is 0xF; ORed into 0x700 it gives 0x70F.
    setBit(stamp, 0x1FF, 0, 3);  // cut to the range
    EXPECT_EQ(stamp, 0x70F);

    int64_t top = 0;
    // Bit 63 is the sign bit. Reading it back must give 1 and not -1, so the result may not be
    // sign-extended.
    setBit(top, 1, 63, 63);
    EXPECT_EQ(top, INT64_MIN);
    EXPECT_EQ(getBit(top, 63, 63), 1);
    int64_t all = 0;
    // The full width is an edge case of its own, because shifting a 64-bit value by 64 to build a
    // mask is undefined.
    setBit(all, -1, 0, 63);
    EXPECT_EQ(all, -1);
    EXPECT_EQ(getBit(all, 0, 63), -1);
    EXPECT_EQ(getBit(all, 60, 63), 15);

    int64_t untouched = 0x10;
    setBit(untouched, 0, 0, 7);   // a value of 0
    setBit(untouched, 1, 9, 8);   // last < first
    setBit(untouched, 1, -1, 2);  // outside 0..63
    setBit(untouched, 1, 60, 64);
    EXPECT_EQ(untouched, 0x10);
    EXPECT_EQ(getBit(0, 0, 63), 0);
    // Bit 4 is set in 0x10, so the 0 comes from the reversed range and not from the data.
    EXPECT_EQ(getBit(untouched, 5, 4), 0);
}

TEST(BinaryUtilsTest, ValuesAreWrittenBigEndianAtTheirOffsets) {
    uint8_t buffer[24];
    std::memset(buffer, 0xAA, sizeof buffer);
    // The 0xAA filling exposes a stray write: the bytes before offset 2 and the one at offset 6
    // must survive.
    EXPECT_EQ(writeInt32(buffer, 2, 1), 4);
    const uint8_t expected[] = {0xAA, 0xAA, 0x00, 0x00, 0x00, 0x01, 0xAA};
    EXPECT_EQ(std::memcmp(buffer, expected, sizeof expected), 0);

    int offset = 0;
    offset += writeInt16(buffer, offset, -2);
    // The sum sets the top bit over the bytes 01 to 08, so the first byte written is 0x81, at
    // index 2, and the last is 0x08, at index 9.
    offset += writeInt64(buffer, offset, INT64_MIN + 0x0102030405060708LL);
    offset += writeChar(buffer, offset, 'z');
    offset += writeString(buffer, offset, "abc", 3);
    offset += writeInt32(buffer, offset, INT_MIN);
    EXPECT_EQ(offset, 2 + 8 + 1 + 3 + 4);
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(buffer[1], 0xFE);
    EXPECT_EQ(buffer[2], 0x81);
    EXPECT_EQ(buffer[9], 0x08);

    int16_t i16 = 0;
    int64_t i64 = 0;
    char c = 0;
    // Zeroed, because only three characters are read into it and EXPECT_STREQ needs the terminator
    // in text[3].
    char text[4] = {};
    int32_t i32 = 0;
    offset = 0;
    offset += readInt16(buffer, offset, i16);
    offset += readInt64(buffer, offset, i64);
    offset += readChar(buffer, offset, c);
    offset += readString(buffer, offset, text, 3);
    offset += readInt32(buffer, offset, i32);
    EXPECT_EQ(offset, 18);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(i64, INT64_MIN + 0x0102030405060708LL);
    EXPECT_EQ(c, 'z');
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(i32, INT_MIN);
}

TEST(BinaryUtilsTest, EndianSwaps) {
    EXPECT_EQ(EndianUtil::revertEndian16(0x1234), 0x3412);
    EXPECT_EQ(EndianUtil::revertEndian32(0x12345678u), 0x78563412u);
    EXPECT_EQ(EndianUtil::revertEndian64(0x0102030405060708ull), 0x0807060504030201ull);
    const uint32_t probe = 1;
    uint8_t first = 0;
    // Copies the byte at the lowest address, which is 1 on a little-endian machine and 0 on a
    // big-endian one, so the test holds on both.
    std::memcpy(&first, &probe, 1);
    EXPECT_EQ(EndianUtil::isLittleEndian(), first == 1);
    EXPECT_EQ(EndianUtil::getEndianType(), first == 1 ? BBO_LITTLE_ENDIAN : BBO_BIG_ENDIAN);
}

std::vector<uint8_t> compress(const std::string& text, bool gzip) {
    z_stream stream{};
    // A window size of 15 bits selects the zlib wrapper; adding 16 selects gzip instead.
    deflateInit2(&stream, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so a single deflate call with Z_FINISH can write the
    // whole stream.
    std::vector<uint8_t> out(deflateBound(&stream, text.size()) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(BinaryUtilsTest, GunzipInflatesZlibAndGzipAndRefusesBrokenData) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "zombie " + std::to_string(i) + "\n";  // compresses far beyond 4x
    for (bool gzip : {false, true}) {
        const std::vector<uint8_t> packed = compress(text, gzip);
        std::vector<uint8_t> out;
        ASSERT_EQ(gunzip(packed.data(), packed.size(), out), Z_OK);
        EXPECT_EQ(std::string(out.begin(), out.end()), text);

        // Half a stream has no end marker and must be refused. Here out still holds the text of
        // the successful call, so finding it empty shows that a failure clears it.
        std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
        EXPECT_NE(gunzip(cut.data(), cut.size(), out), Z_OK);
        EXPECT_TRUE(out.empty());
    }
    const uint8_t garbage[] = {1, 2, 3, 4, 5, 6};
    std::vector<uint8_t> out;
    EXPECT_EQ(gunzip(garbage, sizeof garbage, out), Z_DATA_ERROR);
}

TEST(BinaryUtilsTest, ArraySearchAndCopy) {
    const int values[] = {4, 8, 8, 15};
    EXPECT_EQ(arraySearch(values, 8, 4), 1);
    // The length limits the search: 15 sits at index 3, just outside the first three values.
    EXPECT_EQ(arraySearch(values, 15, 3), -1);
    uint8_t dst[3] = {0, 0, 0};
    const uint8_t src[3] = {1, 2, 3};
    arrayCopy(dst, src, 3);
    EXPECT_EQ(dst[2], 3);
}

}  // namespace
