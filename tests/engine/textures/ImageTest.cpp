#include <cstdlib>
#include <vector>

#include "support/MediaTest.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

using namespace engine;
using media_test::Pixels;

namespace {

class ImageTest : public media_test::MediaTest {};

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
