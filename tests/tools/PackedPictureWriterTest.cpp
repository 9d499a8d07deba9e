/*
 * Encodes painted test pictures into the packed format and takes the result apart again. A packed
 * file is a header with two lengths, then a JPEG with the colours, then a PNG with the alpha. One
 * helper cuts the bytes at those lengths and decodes both images; the tests then check the header,
 * the sizes and sample pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ToolTestSupport.h"
#include "tools/respack/PackedPictureWriter.h"
#include "tools/respack/PlaceholderPainter.h"

using namespace respack;

namespace {

// Reads a little-endian number: the bytes 10 27 00 00 in hex give 0x2710, or 10000. The top byte
// is cast first because as a plain int it could be shifted into the sign bit.
uint32_t u32At(const std::vector<uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

struct Parts {
    SurfacePtr colour;
    SurfacePtr alpha;
};

// The size check shows that nothing lies between the parts or after them. The input must be longer
// than the header, since the bytes behind it are read at once.
Parts split(const std::vector<uint8_t>& bytes) {
    const uint32_t jpeg = u32At(bytes, PackedPictureWriter::JPEG_LENGTH_AT);
    const uint32_t png = u32At(bytes, PackedPictureWriter::PNG_LENGTH_AT);
    EXPECT_EQ(bytes.size(), PackedPictureWriter::HEADER_SIZE + jpeg + png);
    const uint8_t* at = bytes.data() + PackedPictureWriter::HEADER_SIZE;
    EXPECT_EQ(at[0], 0xFF);
    EXPECT_EQ(at[1], 0xD8);  // JPEG start of image
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the P is its second
    // byte.
    EXPECT_EQ(at[jpeg + 1], 'P');
    return Parts{tools_test::decodePicture(at, jpeg), tools_test::decodePicture(at + jpeg, png)};
}

// Ignores alpha, which the JPEG part cannot hold.
bool near(const Colour& a, int r, int g, int b, int tolerance) {
    return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}

}  // namespace

TEST(PackedPictureWriterTest, HeaderGivesTheLengthsAndTheRestIsZero) {
    SurfacePtr picture = PlaceholderPainter::paintQuadrants(64, 32);
    const auto bytes = PackedPictureWriter::encode(picture.get());
    ASSERT_GT(bytes.size(), PackedPictureWriter::HEADER_SIZE);
    for (std::size_t i = 0; i < PackedPictureWriter::HEADER_SIZE; ++i) {
        // Skips the eight bytes 0x24 to 0x2B, which hold the two four-byte lengths.
        if (i >= 0x24 && i < 0x2C) continue;
        EXPECT_EQ(bytes[i], 0) << "header byte " << i;
    }
    Parts parts = split(bytes);
    ASSERT_TRUE(parts.colour);
    ASSERT_TRUE(parts.alpha);
}

TEST(PackedPictureWriterTest, BothImagesHaveThePictureSize) {
    // Includes odd sizes and a single pixel, where rounding to even sizes or whole blocks would
    // show as a wrong width or height.
    const std::pair<int, int> sizes[] = {{64, 32}, {33, 17}, {1, 1}, {7, 300}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        SurfacePtr picture = PlaceholderPainter::paintQuadrants(w, h);
        Parts parts = split(PackedPictureWriter::encode(picture.get()));
        ASSERT_TRUE(parts.colour && parts.alpha);
        EXPECT_EQ(parts.colour->w, w);
        EXPECT_EQ(parts.colour->h, h);
        EXPECT_EQ(parts.alpha->w, w);
        EXPECT_EQ(parts.alpha->h, h);
    }
}

TEST(PackedPictureWriterTest, ColourIsPremultipliedAndAlphaIsTheFirstChannel) {
    SurfacePtr picture = PlaceholderPainter::paintQuadrants(64, 32);
    Parts parts = split(PackedPictureWriter::encode(picture.get()));
    ASSERT_TRUE(parts.colour && parts.alpha);
    // Each point is the middle of one 32 by 16 quadrant, away from the borders where JPEG blurs
    // colours. Green at alpha 128 is stored as 255 * 128 / 255 = 128.
    const struct {
        int x, y;
        int r, g, b, a;
    } samples[] = {
        {16, 8, 255, 0, 0, 255},   // opaque red
        {48, 8, 0, 128, 0, 128},   // green at half alpha: colour halved
        {16, 24, 0, 0, 0, 0},      // transparent
        {48, 24, 0, 0, 255, 255},  // opaque blue
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        EXPECT_TRUE(near(tools_test::pixelAt(parts.colour.get(), s.x, s.y), s.r, s.g, s.b, 6));
        // Alpha is compared exactly because PNG is lossless, while the colour above gets a
        // tolerance of 6.
        EXPECT_EQ(tools_test::pixelAt(parts.alpha.get(), s.x, s.y).r, s.a);
    }
}
