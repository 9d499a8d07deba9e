/*
 * Builds small packed picture files and checks how they turn into textures. A packed file is a
 * fixed-size header holding two lengths, then a JPEG with the colour and a PNG with the alpha. The
 * fixture encodes both parts for each test and pack() joins them. The result goes either through
 * the texture cache, which falls back from a ".pvr" name to a ".bin" file, or straight into the
 * loader. The fallback sits on a shared cache, so it has to be taken off again after each test.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "frame/engine/PackedTextureLoader.h"
#include "support/MediaTest.h"

using namespace engine;

namespace {

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stores the value least significant byte first, so 0x20 becomes 20 00 00 00. The four bytes at
// offset must already exist, because nothing is appended.
void put32(std::vector<uint8_t>& data, std::size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        data[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A packed file: the header, then the two pictures; lengths may be overridden to break it.
std::vector<uint8_t> pack(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& png,
                          int64_t jpegLength = -1, int64_t pngLength = -1) {
    std::vector<uint8_t> data(PackedTextureLoader::HEADER_SIZE, 0);
    // A negative override means that the true size is written. The parameters are 64 bits wide so
    // that 0xFFFFFFFF arrives as a positive number and is stored as it is, not taken for -1.
    put32(data, PackedTextureLoader::COLOR_LENGTH_OFFSET,
          static_cast<uint32_t>(jpegLength < 0 ? jpeg.size() : jpegLength));
    put32(data, PackedTextureLoader::ALPHA_LENGTH_OFFSET,
          static_cast<uint32_t>(pngLength < 0 ? png.size() : pngLength));
    // Both pictures are appended whole whatever the header claims, so an override changes nothing
    // but the header.
    data.insert(data.end(), jpeg.begin(), jpeg.end());
    data.insert(data.end(), png.begin(), png.end());
    return data;
}

class PackedTextureLoaderTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        PackedTextureLoader::install();
        // Colour: white (premultiplied); alpha: a grey picture whose value is 128.
        ASSERT_TRUE(
            media_test::writeJpeg(m_dir.file("c.jpg"), 4, 2, media_test::solid(4, 2, 128, 128, 128), 100));
        // The same 4 by 2 size as the JPEG, since the two parts have to agree. small.png is 2 by 2
        // and serves as the mismatch.
        ASSERT_TRUE(writeGreyPng(m_dir.file("a.png"), 4, 2, 128));
        ASSERT_TRUE(writeGreyPng(m_dir.file("small.png"), 2, 2, 255));
        m_jpeg = readFile(m_dir.file("c.jpg"));
        m_png = readFile(m_dir.file("a.png"));
    }
    void TearDown() override {
        // The cache is a singleton that outlives the fixture, so a fallback left here would also
        // answer requests in later tests.
        TextureCache::getInstance()->setFallbackLoader(nullptr);
        MediaTest::TearDown();
    }
    // Saves a picture through an 8-bit palette whose entry i is the grey (i, i, i), so the index
    // filled in is also the grey value. Returns false if the surface or the file cannot be made.
    static bool writeGreyPng(const std::string& path, int w, int h, uint8_t value) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
        if (!surface) return false;
        SDL_Color greys[256];
        for (int i = 0; i < 256; ++i)
            greys[i] = SDL_Color{uint8_t(i), uint8_t(i), uint8_t(i), 255};
        SDL_SetPaletteColors(surface->format->palette, greys, 0, 256);
        // Rows are filled one by one through pitch, because a row may be padded: with w = 2 the
        // next row can start at byte 4.
        for (int y = 0; y < h; ++y)
            std::memset(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, value, w);
        const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }
    void writeBin(const std::string& name, const std::vector<uint8_t>& data) {
        // The stream is a temporary, so the file is closed at the end of the statement and its
        // content is there for the next one.
        std::ofstream(m_dir.file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), data.size());
    }

    std::vector<uint8_t> m_jpeg;
    std::vector<uint8_t> m_png;
};

TEST_F(PackedTextureLoaderTest, APvrRequestIsServedFromItsBinTwinAndCachedUnderThePvrName) {
    writeBin("pic.bin", pack(m_jpeg, m_png));
    Texture2D* texture = TextureCache::getInstance()->addImage("pic.pvr");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    const auto& px = texture->getPixels();
    // Multiplying by alpha a second time would give about 128 * 128 / 255 = 64, far outside the
    // tolerance of 3 that is left for JPEG loss. The PNG is lossless, so alpha must match exactly.
    EXPECT_NEAR(px[0], 128, 3);  // colour taken as it is: not multiplied again
    EXPECT_EQ(px[3], 128);       // alpha from the grey picture

    // The second request finds it in the cache without the file.
    std::filesystem::remove(m_dir.file("pic.bin"));
    EXPECT_EQ(TextureCache::getInstance()->addImage("pic.pvr"), texture);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("pic.pvr"), texture);
}

// The cases go straight to the loader, without the cache. Besides the false result the width must
// still be 0, so a failed load leaves no size behind in the texture.
TEST_F(PackedTextureLoaderTest, BrokenPackedFilesGiveNoTexture) {
    std::vector<uint8_t> smallPng = readFile(m_dir.file("small.png"));
    std::vector<uint8_t> whole = pack(m_jpeg, m_png);
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    };
    // In the case that wraps, 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, so a sum kept in that width
    // would seem to fit the file. The zero length case passes -1 for the PNG, which keeps its true
    // size there.
    const Case cases[] = {
        {"pictures of different sizes", pack(m_jpeg, smallPng)},
        {"truncated after the JPEG", std::vector<uint8_t>(whole.begin(), whole.begin() + 64 + m_jpeg.size())},
        {"shorter than the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 40)},
        {"lengths beyond the file", pack(m_jpeg, m_png, m_jpeg.size(), 0xFFFFFFFFu)},
        {"lengths that wrap around", pack(m_jpeg, m_png, 0xFFFFFFF0u, 0x20)},
        {"a zero length", pack(m_jpeg, m_png, 0, -1)},
        // Each part is decoded only as what it must be.
        {"a PNG as the colour part", pack(m_png, m_png)},
        {"a JPEG as the alpha part", pack(m_jpeg, m_jpeg)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
        EXPECT_FALSE(PackedTextureLoader::loadFromMemory(c.data.data(), c.data.size(), *texture));
        EXPECT_EQ(texture->getPixelsWide(), 0);
    }
}

TEST_F(PackedTextureLoaderTest, AMissingTwinOrAnotherExtensionGivesNoTexture) {
    writeBin("pic.bin", pack(m_jpeg, m_png));
    EXPECT_EQ(TextureCache::getInstance()->addImage("absent.pvr"), nullptr);
    // pic.bin does exist beside this name, so it is the extension that decides and not a missing
    // file.
    EXPECT_EQ(TextureCache::getInstance()->addImage("pic.png"), nullptr);  // only ".pvr" names fall back
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    // A name that is nothing but the extension leaves no stem for a twin, so its packed path is
    // empty and the load fails.
    EXPECT_FALSE(PackedTextureLoader::loadZCI(".pvr", *texture));
    EXPECT_EQ(PackedTextureLoader::packedPathFor("/a/b.pvr"), "/a/b.bin");
    EXPECT_EQ(PackedTextureLoader::packedPathFor(".pvr"), "");
}

// Whoever holds the texture keeps a plain pointer, so the reload has to refill that object. The
// version, the alpha flag and the pixels are therefore read through the pointer obtained before
// it.
TEST_F(PackedTextureLoaderTest, APackedTextureIsReloadedIntoTheSameObject) {
    writeBin("Up.bin", pack(m_jpeg, m_png));
    Texture2D* texture = TextureCache::getInstance()->addImage("Up.PVR");  // the test ignores case
    ASSERT_NE(texture, nullptr);
    const uint32_t version = texture->getVersion();
    EXPECT_EQ(TextureCache::getInstance()->reloadAllTextures(), 1);
    EXPECT_GT(texture->getVersion(), version);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getPixels()[3], 128);
}

}  // namespace
