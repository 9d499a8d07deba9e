/*
 * Checks that the texture cache keeps one texture per file however its path is spelled, and what
 * removal, the fallback loader and reloading do to the entries. Each test starts with two small
 * pictures of different size and colour on disk and works on the singleton cache. Identity is
 * checked by comparing pointers, so a test holds a reference where an object might otherwise be
 * freed and its address used again.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "support/MediaTest.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"

using namespace engine;

namespace {

class TextureCacheTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The folder has to exist before the pictures are written into it.
        std::filesystem::create_directories(m_dir.file("ui"));
        ASSERT_TRUE(media_test::writePng(m_dir.file("ui/red.png"), 2, 2, media_test::solid(2, 2, 255, 0, 0)));
        ASSERT_TRUE(
            media_test::writePng(m_dir.file("ui/blue.png"), 1, 1, media_test::solid(1, 1, 0, 0, 255)));
    }
    TextureCache& cache() { return *TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, SpellingsOfOneFileShareOneTexture) {
    Texture2D* texture = cache().addImage("ui/red.png");
    ASSERT_NE(texture, nullptr);
    // The last spelling is the absolute path. Adding and looking up must both reduce a path to the
    // same key, or the size below would exceed 1.
    for (const std::string& spelling :
         {std::string("ui/red.png"), std::string("./ui/red.png"), std::string("ui/../ui/red.png"),
          std::string("ui//red.png"), m_dir.file("ui/red.png")}) {
        EXPECT_EQ(cache().addImage(spelling), texture) << spelling;
        EXPECT_EQ(cache().textureForKey(spelling), texture) << spelling;
    }
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_NE(cache().addImage("ui/blue.png"), texture);
    EXPECT_EQ(cache().size(), 2u);
}

TEST_F(TextureCacheTest, MissingOrUndecodableFilesGiveNullAndStayOutOfTheCache) {
    // This file exists but does not decode, while the next one is missing; neither may leave an
    // empty entry behind.
    ASSERT_TRUE(media_test::writeText(m_dir.file("ui/broken.png"), "garbage"));
    EXPECT_EQ(cache().addImage("ui/absent.png"), nullptr);
    EXPECT_EQ(cache().addImage("ui/broken.png"), nullptr);
    EXPECT_EQ(cache().addImage(""), nullptr);
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, RemovalByKeyDropsOnlyThatEntry) {
    // The reference keeps the texture alive after its entry is removed. It also keeps the address
    // taken, so that the comparison with the newly loaded texture at the end means something.
    RefPtr<Texture2D> red(cache().addImage("ui/red.png"));
    cache().addImage("ui/blue.png");

    // Unknown and empty keys are ignored.
    cache().removeTextureForKey("ui/absent.png");
    cache().removeTextureForKey("");
    EXPECT_EQ(cache().size(), 2u);

    cache().removeTextureForKey("./ui/red.png");
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().textureForKey("ui/red.png"), nullptr);
    EXPECT_NE(cache().textureForKey("ui/blue.png"), nullptr);
    // The holder keeps its texture; loading again makes a new one.
    EXPECT_EQ(red->getPixelsWide(), 2);
    Texture2D* again = cache().addImage("ui/red.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, red.get());
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsTheHeldOnes) {
    RefPtr<Texture2D> held(cache().addImage("ui/red.png"));
    cache().addImage("ui/blue.png");
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().textureForKey("ui/red.png"), held.get());

    // With the last outside reference gone, only the cache holds the texture, so the next clean-up
    // drops it.
    held.reset();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, FallbackLoaderServesWhatDoesNotDecode) {
    ASSERT_TRUE(media_test::writeText(m_dir.file("ui/packed.pvr"), "not a picture"));
    std::vector<std::string> asked;
    // The loader captures a local by reference, so it may run only while this test does.
    cache().setFallbackLoader([&](const std::string& path, const std::string& fullPath, Texture2D& texture) {
        asked.push_back(path + " | " + fullPath);
        // Returning false declines the file, and addImage then gives null.
        if (path.find(".pvr") == std::string::npos) return false;
        return texture.initWithData(media_test::solid(3, 1, 9, 9, 9), 3, 1, true);
    });

    Texture2D* packed = cache().addImage("ui/packed.pvr");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getPixelsWide(), 3);
    EXPECT_TRUE(packed->hasPremultipliedAlpha());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "ui/packed.pvr | " + m_dir.file("ui/packed.pvr"));

    EXPECT_EQ(cache().addImage("ui/packed.pvr"), packed);  // cached: not asked again
    EXPECT_NE(cache().addImage("ui/red.png"), nullptr);    // decodes: not asked
    EXPECT_EQ(asked.size(), 1u);
    // No file of this name was written, so the loader is asked about missing files as well as
    // undecodable ones.
    EXPECT_EQ(cache().addImage("ui/other.jpg"), nullptr);  // the loader declines too
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TextureCacheTest, ReloadKeepsEachTextureObjectWithNewPixelsAndVersion) {
    Texture2D* red = cache().addImage("ui/red.png");
    Texture2D* blue = cache().addImage("ui/blue.png");
    RefPtr<Texture2D> made =
        RefPtr<Texture2D>(Texture2D::create(media_test::solid(1, 1, 1, 2, 3), 1, 1, false));
    cache().addTexture(made.get(), "made-in-code");
    const uint32_t redVersion = red->getVersion();
    const uint32_t madeVersion = made->getVersion();

    // The new picture differs in both size and colour, so old pixels cannot pass for reloaded
    // ones.
    ASSERT_TRUE(media_test::writePng(m_dir.file("ui/red.png"), 4, 1, media_test::solid(4, 1, 0, 255, 0)));
    std::filesystem::remove(m_dir.file("ui/blue.png"));
    clearLog();

    // Only red counts: blue has lost its file, and the third texture has no file to read.
    EXPECT_EQ(cache().reloadAllTextures(), 1);
    EXPECT_EQ(cache().textureForKey("ui/red.png"), red);
    EXPECT_GT(red->getVersion(), redVersion);
    EXPECT_EQ(red->getPixelsWide(), 4);
    EXPECT_EQ(red->getPixels(), media_test::solid(4, 1, 0, 255, 0));
    // A texture whose file is gone keeps its pixels, and the failure is logged.
    EXPECT_EQ(blue->getPixelsWide(), 1);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("blue.png"), std::string::npos);
    // A texture made in code is not reloaded.
    EXPECT_EQ(made->getVersion(), madeVersion);
}

TEST_F(TextureCacheTest, ReloadRunsTheFallbackLoaderAgain) {
    int calls = 0;
    cache().setFallbackLoader([&](const std::string&, const std::string&, Texture2D& texture) {
        ++calls;
        // The width equals the number of the call, so it shows which call made the pixels: 1 after
        // loading, 2 after the reload.
        return texture.initWithData(media_test::solid(calls, 1, 0, 0, 0), calls, 1, true);
    });
    Texture2D* packed = cache().addImage("ui/packed.pvr");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(cache().reloadAllTextures(), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(packed->getPixelsWide(), 2);
}

}  // namespace
