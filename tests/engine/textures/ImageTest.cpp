#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "support/MediaTest.h"

using namespace engine;
using media_test::Pixels;

namespace {

class ImageTest : public media_test::MediaTest {
protected:
    Pixels bytesOf(const std::string& name) const {
        std::ifstream in(m_dir.file(name), std::ios::binary);
        return Pixels(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

void put32(Pixels& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t crc32(const uint8_t* data, std::size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that is a header and little else: a valid IHDR chunk naming the size (8-bit RGBA), then
// an IDAT chunk of filler up to `length` bytes, then IEND.
Pixels pngClaiming(uint32_t w, uint32_t h, std::size_t length) {
    Pixels out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&out](const char* type, const Pixels& body) {
        put32(out, static_cast<uint32_t>(body.size()));
        const std::size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), body.begin(), body.end());
        put32(out, crc32(out.data() + start, out.size() - start));
    };
    Pixels ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", ihdr);
    const std::size_t fixed = out.size() + 12 + 12;  // the IDAT and IEND chunks around the filler
    chunk("IDAT", Pixels(length > fixed ? length - fixed : 0, 0x78));
    chunk("IEND", {});
    return out;
}

// A JPEG header whose start-of-frame segment names the size, and no image data.
Pixels jpegClaiming(uint16_t w, uint16_t h) {
    return {0xFF,
            0xD8,  // start of image
            0xFF,
            0xE0,
            0,
            16,
            'J',
            'F',
            'I',
            'F',
            0,
            1,
            1,
            0,
            0,
            1,
            0,
            1,
            0,
            0,  // JFIF
            0xFF,
            0xC0,
            0,
            17,
            8,
            static_cast<uint8_t>(h >> 8),
            static_cast<uint8_t>(h),
            static_cast<uint8_t>(w >> 8),
            static_cast<uint8_t>(w),
            3,
            1,
            0x22,
            0,
            2,
            0x11,
            1,
            3,
            0x11,
            1,
            0xFF,
            0xD9};
}

// Four different pixels, two of them partly or fully transparent: rows from the top, RGBA.
const Pixels FOUR_PIXELS = {255, 0, 0,   255, 0,  255, 0,  128,  //
                            0,   0, 255, 0,   10, 20,  30, 255};

TEST_F(ImageTest, PngWithAlphaDecodesToTheSameBytesTopRowFirst) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("four.png"), 2, 2, FOUR_PIXELS));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("four.png"));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getData(), FOUR_PIXELS);
}

TEST_F(ImageTest, PngWithoutAlphaIsOpaque) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("rgb.png"), 2, 2, FOUR_PIXELS, false));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("rgb.png"));
    EXPECT_FALSE(image.hasAlpha());
    ASSERT_EQ(image.getData().size(), 16u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.getData()[i * 4 + 3], 255) << "pixel " << i;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(image.getData()[i * 4 + c], FOUR_PIXELS[i * 4 + c]);
    }
}

TEST_F(ImageTest, JpegDecodesOpaqueAndCloseToTheSource) {
    // The top half orange, the bottom half dark blue: a JPEG keeps flat areas within a few levels.
    Pixels pixels = media_test::solid(16, 16, 250, 128, 0);
    for (std::size_t i = pixels.size() / 2; i < pixels.size(); i += 4) {
        pixels[i] = 10;
        pixels[i + 1] = 20;
        pixels[i + 2] = 120;
    }
    ASSERT_TRUE(media_test::writeJpeg(m_dir.file("two.jpg"), 16, 16, pixels));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("two.jpg"));
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 16);
    EXPECT_FALSE(image.hasAlpha());
    const auto& data = image.getData();
    ASSERT_EQ(data.size(), pixels.size());
    for (std::size_t offset :
         {std::size_t{0}, std::size_t{(2 * 16 + 5) * 4}, std::size_t{(13 * 16 + 9) * 4}}) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(data[offset + c], pixels[offset + c], 8) << offset << "/" << c;
        EXPECT_EQ(data[offset + 3], 255);
    }
}

TEST_F(ImageTest, WhatIsNotAPictureFailsAndLeavesTheImageEmpty) {
    ASSERT_TRUE(media_test::writeText(m_dir.file("fake.png"), "not a picture at all"));
    ASSERT_TRUE(media_test::writePng(m_dir.file("ok.png"), 2, 2, FOUR_PIXELS));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("ok.png"));
    EXPECT_FALSE(image.initWithImageFile("fake.png"));
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_FALSE(image.initWithImageFile("missing.png"));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
}

// The size is read from the header and checked before anything is decoded: an 875-byte PNG
// naming 40000 x 40000 pixels made the decoder allocate 6.4 GB.
TEST_F(ImageTest, APictureLargerThanATextureIsRefusedBeforeItIsDecoded) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("wide.png"), 4097, 1, media_test::solid(4097, 1, 9, 9, 9)));
    ASSERT_TRUE(media_test::writeJpeg(m_dir.file("tall.jpg"), 1, 4097, media_test::solid(1, 4097, 9, 9, 9)));
    ASSERT_TRUE(media_test::writePng(m_dir.file("limit.png"), 4096, 1, media_test::solid(4096, 1, 9, 9, 9)));
    const struct {
        const char* what;
        Pixels bytes;
        const char* size;
    } cases[] = {
        {"a PNG one pixel too wide", bytesOf("wide.png"), "4097 x 1"},
        {"a JPEG one pixel too tall", bytesOf("tall.jpg"), "1 x 4097"},
        {"an 875-byte PNG naming 40000 x 40000", pngClaiming(40000, 40000, 875), "40000 x 40000"},
        {"a JPEG header naming 65535 x 65535", jpegClaiming(65535, 65535), "65535 x 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(image.empty());
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find(std::string(c.size) + " is larger than a texture may be (4096)"),
                  std::string::npos)
            << logLines()[0];
    }
    EXPECT_EQ(pngClaiming(40000, 40000, 875).size(), 875u);

    Image atTheLimit;
    EXPECT_TRUE(atTheLimit.initWithImageFile("limit.png"));
    EXPECT_EQ(atTheLimit.getWidth(), 4096);
}

// Whatever else SDL_image would guess a file to be is not decoded: a BMP, and what the fuzzer
// found SDL_image taking for an SVG (its decoder leaked on it).
TEST_F(ImageTest, OnlyPngAndJpegAreDecoded) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(SDL_SaveBMP(surface, m_dir.file("four.bmp").c_str()), 0);
    SDL_FreeSurface(surface);
    const Pixels svgGuess = {'4', 'P', 'N', 0x89, 'P', 'N', 'G', '\r', 'G', '<', 's',  'v', 'g',
                             0,   0,   0,   '\r', 'I', 'H', 'D', 0,    0,   0,   '\n', 0};
    for (const Pixels& bytes : {bytesOf("four.bmp"), svgGuess}) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size()));
        EXPECT_TRUE(image.empty());
    }
    ASSERT_TRUE(media_test::writePng(m_dir.file("four.png"), 2, 2, FOUR_PIXELS));
    const Pixels png = bytesOf("four.png");
    Image image;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size(), ImageHeader::Format::JPEG));
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size(), ImageHeader::Format::PNG));
}

// Found by the fuzzer: a 16 x 8 PNG whose tRNS chunk claims more bytes than the file has left.
// The decoder read on past the end, printing the same two warnings for ever.
TEST_F(ImageTest, APngWhoseChunksRunPastTheEndIsNotDecoded) {
    const Pixels truncated = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                              0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06,
                              0x00, 0x00, 0x00, 0xf0, 0x76, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x23, 0x74, 0x52,
                              0x4e, 0x53, 0x49, 0x19, 0x86, 0x81, 0x01, 0x68, 0xfa, 0xe1, 0x18, 0x5d, 0x21,
                              0x2e, 0x3c, 0x0c, 0x0c, 0x00, 0x00, 0x3a, 0x48, 0x36, 0xd8, 0xf3, 0x3c, 0x7c,
                              0xaf, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    Image image;
    EXPECT_FALSE(image.initWithImageData(truncated.data(), truncated.size()));

    // Cut anywhere, a good PNG is not decoded either; whole, it is.
    ASSERT_TRUE(media_test::writePng(m_dir.file("four.png"), 2, 2, FOUR_PIXELS));
    const Pixels png = bytesOf("four.png");
    for (std::size_t cut : {png.size() - 1, png.size() - 12, png.size() / 2, std::size_t{33}}) {
        EXPECT_FALSE(image.initWithImageData(png.data(), cut)) << cut;
    }
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size()));
}

TEST_F(ImageTest, TextureTakesTheDecodedPixelsWithStraightAlpha) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("four.png"), 2, 2, FOUR_PIXELS));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("four.png"));
    Texture2D* texture = Texture2D::create(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixels(), FOUR_PIXELS);
    EXPECT_EQ(texture->getContentSize(), Size(2.f, 2.f));
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
    EXPECT_TRUE(texture->hasAlpha());
    EXPECT_EQ(Texture2D::create(Image()), nullptr);
    EXPECT_EQ(Texture2D::create(Pixels(12, 0), 2, 2, false), nullptr);  // too few bytes for 2 x 2
}

}  // namespace
