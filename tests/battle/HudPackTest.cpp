#include <gtest/gtest.h>

#include "PackTest.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"

namespace {

class HudPackTest : public PackTest {};

// The head-up display's frames in the battle atlas at the sizes it is laid out by, and each
// nine-slice cap the display stretches a frame by inside that frame (a cap past the edge would
// stretch nothing or read beyond the picture).
TEST_F(HudPackTest, TheFramesHaveTheirSizesAndHoldTheirCaps) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Images/plist/game.plist"));
    const struct {
        const char* name;
        float width, height;
        engine::Rect cap;  // empty: not stretched
    } cases[] = {
        {"game_pause_bg.png", 100.f, 100.f, {}},
        {"game_item_bg.png", 105.f, 88.f, {}},
        {"game_add_ammo_bg.png", 85.f, 85.f, {}},
        {"btn_switch_bg.png", 100.f, 100.f, {}},
        {"btn_reload_bg.png", 150.f, 120.f, {}},
        {"btn_cooldown.png", 90.f, 90.f, {}},
        {"game_hp_bg.png", 300.f, 70.f, {}},
        {"game_hp_bg_2.png", 340.f, 70.f, {}},
        {"bar_hp.png", 19.f, 17.f, {2.f, 2.f, 15.f, 13.f}},
        {"bar_armor.png", 19.f, 17.f, {2.f, 2.f, 15.f, 13.f}},
        {"game_boss_hpbar_bg.png", 34.f, 16.f, {10.f, 7.f, 20.f, 6.f}},
        {"game_boss_hp_progress.png", 22.f, 10.f, {5.f, 4.f, 13.f, 4.f}},
        {"game_ammo_bg.png", 260.f, 60.f, {}},
        {"game_gun_heat_bg.png", 16.f, 325.f, {}},
        {"game_gun_heat_cover.png", 17.f, 20.f, {3.f, 8.f, 4.f, 4.f}},
        {"game_dying_frame.png", 200.f, 200.f, {80.f, 80.f, 96.f, 96.f}},
    };
    for (const auto& c : cases) {
        engine::SpriteFrame* frame = frames->spriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        const engine::Size& size = frame->getOriginalSize();
        EXPECT_FLOAT_EQ(size.width, c.width) << c.name;
        EXPECT_FLOAT_EQ(size.height, c.height) << c.name;
        if (c.cap.size.width <= 0.f) continue;
        EXPECT_GE(c.cap.origin.x, 0.f) << c.name;
        EXPECT_GE(c.cap.origin.y, 0.f) << c.name;
        EXPECT_LE(c.cap.origin.x + c.cap.size.width, size.width) << c.name;
        EXPECT_LE(c.cap.origin.y + c.cap.size.height, size.height) << c.name;
    }
}

}  // namespace
