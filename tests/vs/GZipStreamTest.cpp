/*
 * Round-trips typed values through GZipStream in both byte orders, then drives its open and read
 * failures. The written bytes are compared after gzipTool has unpacked the file, so a mistake
 * shared by the stream's own writer and reader would still show. Both tests work on files under
 * the fixture's m_writable directory and close a written stream before anything reads the file.
 */
#include "frame/GZipStream.h"

#include <gtest/gtest.h>

#include "VsTest.h"

namespace {

class GZipStreamTest : public VsTest {};

TEST_F(GZipStreamTest, TypedValuesGoInTheStreamsByteOrderAndReadBack) {
    for (BinaryByteOrder order : {BBO_BIG_ENDIAN, BBO_LITTLE_ENDIAN}) {
        SCOPED_TRACE(order);
        const std::string path = m_writable.file("typed.gz");
        auto out = GZipStream::open(path, GZM_WRITE, order);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->writeByte(0xA5));
        EXPECT_TRUE(out->writeShort(-2));
        EXPECT_TRUE(out->writeInt(0x01020304));
        EXPECT_TRUE(out->writeLongLong(-0x0102030405060708LL));
        EXPECT_TRUE(out->close());

        const std::optional<std::string> bytes = gzipTool(path);
        ASSERT_TRUE(bytes);
        // The 15 bytes are 1 + 2 + 4 + 8. In two's complement -2 is FF FE, and the negated
        // 0x0102030405060708 is FE FD FC FB FA F9 F8 F8, its last byte being F7 + 1.
        const std::string big("\xA5\xFF\xFE\x01\x02\x03\x04\xFE\xFD\xFC\xFB\xFA\xF9\xF8\xF8", 15);
        const std::string little("\xA5\xFE\xFF\x04\x03\x02\x01\xF8\xF8\xF9\xFA\xFB\xFC\xFD\xFE", 15);
        EXPECT_EQ(*bytes, order == BBO_BIG_ENDIAN ? big : little);

        auto in = GZipStream::open(path, GZM_READ, order);
        ASSERT_TRUE(in);
        uint8_t b = 0;
        int16_t s = 0;
        int32_t i = 0;
        int64_t l = 0;
        EXPECT_TRUE(in->readByte(b));
        EXPECT_TRUE(in->readShort(s));
        EXPECT_TRUE(in->readInt(i));
        EXPECT_TRUE(in->readLongLong(l));
        EXPECT_EQ(b, 0xA5);
        EXPECT_EQ(s, -2);
        EXPECT_EQ(i, 0x01020304);
        EXPECT_EQ(l, -0x0102030405060708LL);
        EXPECT_FALSE(in->readShort(s)) << "nothing left";
        EXPECT_TRUE(in->close());
    }
}

TEST_F(GZipStreamTest, FailuresAreLoggedWithZlibsErrorNumber) {
    EXPECT_EQ(GZipStream::open(m_writable.file("missing/x.gz"), GZM_WRITE, BBO_BIG_ENDIAN), nullptr);
    EXPECT_EQ(GZipStream::open(m_writable.file("missing.gz"), GZM_READ, BBO_BIG_ENDIAN), nullptr);
    EXPECT_TRUE(logged("Cannot open gzip file with error num 0"));

    // Half a gzip member: the read fails.
    const std::string path = m_writable.file("cut.gz");
    {
        auto out = GZipStream::open(path, GZM_WRITE, BBO_BIG_ENDIAN);
        std::string text(4000, '\0');
        for (std::size_t k = 0; k < text.size(); ++k)
            text[k] = static_cast<char>(k * 7919 % 251);
        ASSERT_TRUE(out->writeBytes(text.data(), static_cast<unsigned>(text.size())));
        ASSERT_TRUE(out->close());
    }
    const std::string whole = readFile(path);
    writeFile(path, whole.substr(0, whole.size() / 2));
    auto in = GZipStream::open(path, GZM_READ, BBO_BIG_ENDIAN);
    ASSERT_TRUE(in);
    char buffer[8192];
    int total = 0;
    int read = 0;
    // A count of zero or below ends the loop, so getError() has to tell a broken stream from a
    // plain end of data.
    while ((read = in->readData(buffer, sizeof buffer)) > 0)
        total += read;
    EXPECT_LT(total, 4000);
    EXPECT_NE(in->getError(), 0);
}

}  // namespace
