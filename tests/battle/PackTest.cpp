/*
 * Empties the shared frame, texture and outline caches both before and after a test, so that
 * pictures come from the generated pack and not from an earlier test, and gives the pixel helpers
 * that compare them with wanted colours.
 */
#include "PackTest.h"

#include <cstdlib>

#include "battle/AreaMapCache.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

void PackTest::SetUp() {
    EngineTest::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    AreaMapCache::clean();
}

void PackTest::TearDown() {
    AreaMapCache::clean();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
}

respack::Colour pixelOf(const engine::Image& image, int x, int y) {
    // Four bytes a pixel with no padding between rows: in a tile 1024 wide, x 3 and y 2 start at
    // byte (2 * 1024 + 3) * 4 = 8204. Both must lie inside the picture.
    const uint8_t* p = image.getData().data() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return respack::Colour{p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult nearColour(const respack::Colour& seen, const respack::Colour& wanted,
                                      int tolerance) {
    // The tolerance is inclusive: with 16, a channel of 116 still passes for 100 and 117 does not.
    if (std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
        std::abs(seen.b - wanted.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "seen (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << "), wanted ("
           << int(wanted.r) << ", " << int(wanted.g) << ", " << int(wanted.b) << ")";
}
