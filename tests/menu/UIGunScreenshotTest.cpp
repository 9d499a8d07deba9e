// A few showcases drawn offscreen into build/.../tests/gun_showcases.png, with the colours of
// their parts read back: front parts over the base, parts behind it under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "UIGunFixture.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Image.h"
#include "gun/UIGun.h"

using engine::Color4B;
using engine::Sprite;
using engine::Vec2;

namespace {

// The fills of the pack's pictures, one per kind of part.
const Color4B BASE(0x50, 0x56, 0x5e, 255);
const Color4B SILENCER(0xa8, 0xb0, 0xba, 255);
const Color4B INFRARED(0xd0, 0x70, 0x2a, 255);
const Color4B HOWITZER(0x5a, 0x9a, 0x4a, 255);
const Color4B DUALCLIP(0x3a, 0xb0, 0xa0, 255);
const Color4B STOCK_BASE(0x8a, 0x6a, 0x45, 255);
const Color4B GUNSTOCK(0xc0, 0x8a, 0x3a, 255);
const Color4B BACKGROUND(30, 34, 40, 255);

class UIGunScreenshotTest : public UIGunFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        UIGunFixture::SetUp();
        auto offscreen = engine::SdlOffscreenRenderer::create(1024, 614);
        ASSERT_TRUE(offscreen);
        m_renderer = offscreen.get();
        engine::Director::getInstance()->setRenderer(std::move(offscreen));
        m_scene->addChild(engine::LayerColor::create(BACKGROUND), -1);
    }

    UIGun* show(int gunId, int level, const Vec2& at, bool compact) {
        storeLevel(gunId, level);
        UIGun* gun = UIGun::createUIGun(gunId);
        if (!gun) return nullptr;
        if (compact) gun->showMaxLevel();
        gun->setPosition(at);
        m_scene->addChild(gun);
        return gun;
    }

    // The drawn colour at a point of a sprite's own space (y up), against the expected one.
    ::testing::AssertionResult colourAt(Sprite* sprite, const Vec2& point, const Color4B& expected) {
        const Vec2 world = sprite->convertToWorldSpace(point);
        const int x = static_cast<int>(world.x);
        const int y = m_shot.getHeight() - 1 - static_cast<int>(world.y);
        if (x < 0 || y < 0 || x >= m_shot.getWidth() || y >= m_shot.getHeight())
            return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is off the picture";
        const uint8_t* p =
            m_shot.getData().data() + (static_cast<std::size_t>(y) * m_shot.getWidth() + x) * 4;
        const int actual[] = {p[0], p[1], p[2]};
        const int wanted[] = {expected.r, expected.g, expected.b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(actual[i] - wanted[i]) > 3)
                return ::testing::AssertionFailure()
                       << "at (" << x << ", " << y << "): (" << actual[0] << ", " << actual[1] << ", "
                       << actual[2] << ") vs (" << wanted[0] << ", " << wanted[1] << ", " << wanted[2] << ")";
        return ::testing::AssertionSuccess();
    }

    // A point 6 units inside a sprite's lower right corner, clear of its printed name.
    static Vec2 lowerRight(Sprite* sprite) { return Vec2(sprite->getContentSize().width - 6.f, 6.f); }

    engine::SdlOffscreenRenderer* m_renderer = nullptr;
    engine::Image m_shot;
};

TEST_F(UIGunScreenshotTest, ShowcasesDrawTheirPartsInFrontOfAndBehindTheBase) {
    UIGun* m9 = show(1, 3, Vec2(200, 430), false);
    UIGun* tar21 = show(16, 3, Vec2(700, 430), false);
    UIGun* ak47 = show(15, 0, Vec2(200, 180), false);
    UIGun* famas = show(3, 3, Vec2(800, 180), true);
    ASSERT_TRUE(m9 && tar21 && ak47 && famas);
    frame();
    const std::string path = std::string(BC_BINARY_DIR) + "/tests/gun_showcases.png";
    ASSERT_TRUE(m_renderer->saveScreenshot(path));
    ASSERT_TRUE(m_renderer->readPixels(m_shot));

    // M9: the silencer sticks out on the left, the infrared sight sits on the base.
    Sprite* base = baseOf(m9);
    Sprite* silencer = childShowing(base, "m9_silencer.png");
    Sprite* infrared = childShowing(base, "m9_infrared.png");
    EXPECT_TRUE(colourAt(silencer, lowerRight(silencer), SILENCER));
    EXPECT_TRUE(colourAt(infrared, lowerRight(infrared), INFRARED)) << "in front of the base";

    // TAR21: the double magazine is behind the base where they overlap, and shows below it.
    base = baseOf(tar21);
    Sprite* dualclip = childShowing(base, "tar21_dualclip.png");
    Sprite* howitzer = childShowing(base, "tar21_howitzer.png");
    EXPECT_TRUE(colourAt(dualclip, Vec2(38, 6), DUALCLIP)) << "below the base";
    EXPECT_TRUE(colourAt(dualclip, Vec2(38, 58), BASE)) << "behind the base";
    EXPECT_TRUE(colourAt(howitzer, Vec2(20, 6), HOWITZER));

    // AK47 at level 0: the stock base, no gunstock.
    base = baseOf(ak47);
    Sprite* stock = childShowing(base, "ak47_gunstock_base.png");
    EXPECT_TRUE(colourAt(stock, lowerRight(stock), STOCK_BASE));
    Sprite* hidden = childShowing(base, "ak47_gunstock.png");
    EXPECT_TRUE(colourAt(hidden, Vec2(hidden->getContentSize().width - 6.f, 40), BACKGROUND))
        << "the gunstock's place right of the stock base stays empty";

    // Famas in its compact view: scaled down, gunstock on the right.
    base = baseOf(famas);
    Sprite* gunstock = childShowing(base, "famas_gunstock.png");
    EXPECT_TRUE(colourAt(gunstock, lowerRight(gunstock), GUNSTOCK));
    EXPECT_TRUE(colourAt(base, lowerRight(base), BASE));
}

}  // namespace
