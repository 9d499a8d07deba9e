/*
 * Checks how zombie views pick their pictures and hit outlines, and how these change as a zombie
 * stands, walks, is tinted, dies and fades. A test admits a zombie at a given depth, takes an
 * animation module by stage or the current one, and inspects its sprite and its hit maps. The
 * outlines come from AreaMapCache, which is shared and must be cleaned before a test can tell what
 * was loaded. Time passes only when frames are run, so timed effects are waited for with frame
 * counts or runUntil.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/AreaDataBits.h"
#include "battle/AreaMapCache.h"
#include "battle/animation/ViewModule.h"
#include "battle/scene/GameScene.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {

using ZombieAnimationTest = BattleTest;

// Compares against the frame held in the shared cache under that name, so the atlas must already
// be loaded. A null sprite counts as not showing it.
bool shows(AnimatedSprite* sprite, const std::string& frameName) {
    return sprite &&
           sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName));
}

TEST_F(ZombieAnimationTest, BigCrowAndShieldBossWearTheirKinsPictures) {
    // The big crow starts on the same frame as the plain crow and differs only in scale, 1.5
    // against 0.8.
    const struct {
        ZombieRace race;
        ZombieType type;
        const char* firstFrame;
        float scale;
    } cases[] = {
        {ZR_CROW, ZT_NORMAL, "crow_move_1.png", 0.8f},
        {ZR_BIG_CROW, ZT_BOSS, "crow_move_1.png", 1.5f},
        {ZR_SHIELD_BOSS, ZT_BOSS, "shield_move_1.png", 2.f},
    };
    for (const auto& c : cases) {
        ZombieView* view = admit(zombie(c.race, c.type), 30.f);
        ViewModule* walk = view->getAnimationModule(ZBAS_MOVE);
        ASSERT_NE(walk, nullptr);
        EXPECT_TRUE(shows(walk->getSprite(), c.firstFrame)) << ZOMBIE_NAMES[c.race];
        EXPECT_FLOAT_EQ(walk->getSprite()->getScaleX(), c.scale) << ZOMBIE_NAMES[c.race];
        // One outline map per walking frame of the zombie's own race: the frame table is read with
        // c.race even where the pictures are borrowed.
        EXPECT_EQ(walk->getHitMapCount(),
                  static_cast<std::size_t>(ZOMBIE_ANIMATION_FRAMES[c.race][ZBAS_MOVE]));
        ASSERT_NE(walk->getHitMap(0), nullptr);
        EXPECT_GT(walk->getHitMap(0)->getAreaCount(), 0u) << "the kin's outlines serve as its own";
    }
}

TEST_F(ZombieAnimationTest, AWeaponOutlineWinsOverTheHeadItCovers) {
    ZombieView* view = admit(zombie(ZR_PUMPKIN_GIRL), 8.f);
    frame();
    ViewModule* walk = view->getCurrentAnimationModule();
    AnimatedSprite* sprite = view->getCurrentSprite();
    // Outlines follow the picture, so the map must be the one for the frame now shown.
    const AreaMap* map = walk->getHitMap(static_cast<std::size_t>(sprite->getCurrentFrame()));
    ASSERT_NE(map, nullptr);
    // The order inside the map decides which part is hit: where two outlines overlap, the earlier
    // area wins, so the weapon has to stand before the head.
    const AreaInfo* weapon = map->getArea(0);
    const AreaInfo* head = map->getArea(1);
    ASSERT_EQ(weapon->getData(), AREA_DATA_WEAPON) << "weapon first";
    ASSERT_EQ(head->getData(), AREA_DATA_HEAD);
    // A point inside both rectangles.
    const auto box = [](const AreaInfo* a, float& x0, float& y0, float& x1, float& y1) {
        // Starts from an inverted box, so the first vertex replaces all four limits.
        x0 = y0 = 1e9f;
        x1 = y1 = -1e9f;
        for (const auto& v : a->getVertices()) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
    };
    float wx0, wy0, wx1, wy1, hx0, hy0, hx1, hy1;
    box(weapon, wx0, wy0, wx1, wy1);
    box(head, hx0, hy0, hx1, hy1);
    // The middle of the overlap on each axis, from the larger low edge to the smaller high edge:
    // spans of 10 to 40 and 30 to 60 give (30 + 40) / 2 = 35.
    const engine::Vec2 both((std::max(wx0, hx0) + std::min(wx1, hx1)) / 2.f,
                            (std::max(wy0, hy0) + std::min(wy1, hy1)) / 2.f);
    // Boxes may overlap where the outlines do not, so the point is confirmed against the real
    // outlines before anything rests on it.
    ASSERT_TRUE(weapon->contains(both) && head->contains(both)) << "the figure overlaps them";
    // The outlines are in sprite space, while the view is asked with screen points.
    const engine::Vec2 screen = sprite->convertToWorldSpace(both);
    EXPECT_EQ(view->getRawShotData(screen), AREA_DATA_WEAPON);
    EXPECT_TRUE(view->contains(screen));
}

TEST_F(ZombieAnimationTest, ADeadZombieHasNoHitMaps) {
    ZombieView* view = admit(zombie(ZR_NURSE), 8.f);
    frame();
    engine::Vec2 body;
    // The point is taken while the zombie lives and is known to hit, so the misses below can only
    // come from its death.
    ASSERT_TRUE(partPoint(view, AREA_DATA_BODY, body));
    view->kill();
    EXPECT_EQ(view->getCurrentAnimationModule(), view->getAnimationModule(ZBAS_DEAD));
    EXPECT_EQ(view->getCurrentAnimationModule()->getHitMapCount(), 0u);
    EXPECT_FALSE(view->contains(body));
    EXPECT_EQ(view->getRawShotData(body), 0);
}

TEST_F(ZombieAnimationTest, AStandingZombieShowsItsFirstWalkingFrameAndWalksWhenItMoves) {
    ZombieView* nurse = admit(zombie(ZR_NURSE), 40.f);
    ZombieView* crow = admit(zombie(ZR_CROW), 40.f);
    ASSERT_EQ(nurse->getState(), ZBS_STAND);
    // The standing nurse holds frame 0 of her walk with the animation stopped; no separate
    // standing picture is involved.
    EXPECT_FALSE(nurse->getCurrentSprite()->isInAnimation());
    EXPECT_EQ(nurse->getCurrentSprite()->getCurrentFrame(), 0);
    EXPECT_TRUE(crow->getCurrentSprite()->isInAnimation()) << "a crow flaps on the spot";
    ASSERT_TRUE(runUntil([&] { return nurse->getState() == ZBS_MOVE; }, 1.f));
    EXPECT_TRUE(nurse->getCurrentSprite()->isInAnimation());
    // 6.04 x 1.42 is about 8.58 frames a second, so a picture stays for roughly 0.117 s.
    EXPECT_FLOAT_EQ(nurse->getCurrentAnimationModule()->getFrameInterval(), 1.f / (6.04f * 1.42f));
    frames(30);
    EXPECT_GT(nurse->getCurrentSprite()->getCurrentFrame(), 0);
}

TEST_F(ZombieAnimationTest, ABrickThrowerDiesWithThePlainCoolBoysFrames) {
    ZombieView* view = admit(zombie(ZR_COOL_BOY_BRICK, ZT_NORMAL, ZA_NONE, ZAT_THROW), 30.f);
    ViewModule* dead = view->getAnimationModule(ZBAS_DEAD);
    ASSERT_NE(dead, nullptr);
    // The image race can differ from the zombie's race: death borrows the plain cool boy's
    // pictures and frame count, while walking keeps the brick thrower's own.
    EXPECT_EQ(dead->getImageRace(), ZR_COOL_BOY);
    ASSERT_NE(dead->getSprite(), nullptr);
    EXPECT_EQ(dead->getSprite()->getFrameCount(), ZOMBIE_ANIMATION_FRAMES[ZR_COOL_BOY][ZBAS_DEAD]);
    view->kill();
    EXPECT_TRUE(shows(view->getCurrentSprite(), "cool_boy_dead_1.png"));
    EXPECT_TRUE(shows(view->getAnimationModule(ZBAS_MOVE)->getSprite(), "cool_boy_brick_move_1.png"));
}

TEST_F(ZombieAnimationTest, TheDeadFadeOutAndLeaveAndMayOfferTheTrialGun) {
    // The saved value must be in place before Player::init runs, since init is what brings it into
    // the player's state.
    m_java->values[SaveKeys::MISSION_COUNT] = platform::JavaValue(2);
    Player::init();
    m_mission->setKills(2);
    m_mission->processTotal = 10;
    ZombieView* first = admit(zombie(ZR_NURSE), 20.f);
    ZombieView* second = admit(zombie(ZR_COOL_BOY), 20.f);
    first->kill();
    // One second of frames: enough for the dying animation to end and the offer to be sent, but
    // not for the fade to remove the view, which is still in the world.
    frames(static_cast<int>(1.f / DT));
    ASSERT_EQ(m_game->count(SIG_TRIAL_GUN_BOX), 1) << "when the dying animation ends";
    EXPECT_EQ(first->getParent(), m_world) << "then it fades";
    // The flag is static and set by hand here. The second death then makes no further offer, so
    // the count stays at 1.
    GameScene::s_hasShowTrialGunBox = true;
    second->kill();
    frames(static_cast<int>(1.f / DT));
    EXPECT_EQ(m_game->count(SIG_TRIAL_GUN_BOX), 1) << "once a battle";
    ASSERT_TRUE(runUntil([&] { return first->getParent() == nullptr; }, 2.5f));
    EXPECT_EQ(first->getCurrentSprite()->getOpacity(), 0);
    EXPECT_EQ(first->getShadow()->getOpacity(), 0);
}

TEST_F(ZombieAnimationTest, AnAbilityTintsEveryStagePicture) {
    ZombieView* view = admit(zombie(ZR_NURSE, ZT_NORMAL, ZA_YELLOW), 30.f);
    // The tint must be on the attack and death pictures as well as the walking one, or the colour
    // would vanish when the stage changes.
    for (int stage : {ZBAS_MOVE, ZBAS_ATTACK, ZBAS_DEAD})
        EXPECT_EQ(view->getAnimationModule(stage)->getSprite()->getColor(), engine::Color3B(255, 255, 0))
            << stage;
    view->setMask(250, 10, 10, 60);
    // Read from the attack picture although this zombie never attacks, which shows that the mask
    // reaches modules not on screen. The call with 255, 255, 255, 0 restores the normal look.
    EXPECT_EQ(view->getAnimationModule(ZBAS_ATTACK)->getSprite()->getLook(), engine::Look::TINT_MIX);
    view->setMask(255, 255, 255, 0);
    EXPECT_EQ(view->getAnimationModule(ZBAS_ATTACK)->getSprite()->getLook(), engine::Look::NORMAL);
}

TEST_F(ZombieAnimationTest, TheBattleLoadsTheAtlasesOfItsRacesTheirObjectsAndTheBoss) {
    AreaMapCache::clean();
    m_mission->push(zombie(ZR_NURSE), 2);
    m_mission->push(zombie(ZR_COOL_BOY_BRICK, ZT_NORMAL, ZA_NONE, ZAT_THROW));
    // Cleaned again after the prototypes are made, so any outline file found loaded at the end was
    // loaded by preloadResourceList.
    AreaMapCache::clean();
    std::vector<std::string> names;
    ZombieView::preloadResourceList(names);
    const auto times = [](const std::string& name, int n) { return std::vector<std::string>(n, name); };
    // The comparison is exact, so order and repeats both count: 3 effect atlases, then 4 + 2 + 2 +
    // 4 + 4 + 4 names, 23 in all. The plain cool boy is listed because the brick thrower dies with
    // his frames.
    std::vector<std::string> expected = {"Images/effect/1.plist", "Images/effect/2.plist",
                                         "Images/effect/3.plist"};
    for (const auto& part :
         {times("Images/zombies/nurse/1.plist", 4), times("Images/zombies/cool_boy_brick/1.plist", 2),
          times("Images/zombies/cool_boy/1.plist", 2), times("Images/zombies/object_brick/1.plist", 4),
          times("Images/zombies/object_grenade/1.plist", 4), times("Images/zombies/object_box/1.plist", 4)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(AreaMapCache::fileLoaded("Images/zombies/nurse/nurse.map")) << "outlines load at once";
    EXPECT_TRUE(AreaMapCache::fileLoaded("Images/zombies/cool_boy_brick/cool_boy_brick.map"));
    EXPECT_FALSE(AreaMapCache::fileLoaded("Images/zombies/cool_boy/cool_boy.map")) << "dead frames have none";
}

}  // namespace
