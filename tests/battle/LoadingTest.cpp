/*
 * Checks what the loading screen chooses to present and how it works through its resource list,
 * one entry a frame, until it signals the start of the game. The choice between a new zombie, an
 * advertised gun and a known zombie is made when the layer is created, so draws, owned guns and
 * mission have to be set before make(). Calling startLoading() then sets the list going, and the
 * tests step the frames themselves. The mission and the saved flags are shared state that the
 * layer reads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleSceneTest.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/RescueMission.h"
#include "battle/scene/GameLoadingLayer.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/LocalizationManager.h"
#include "data/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/SignalDispatcher.h"
#include "frame/SignalTerminal.h"
#include "gun/UIGun.h"

namespace {

// Counts the start signals instead of noting that one came, so a second handover would show. Other
// signals are ignored.
class StartListener : public SignalTerminal {
public:
    void onSignal(TERMINAL, SIGNAL signal, engine::Ref*) override {
        if (signal == SIG_NOTIFY_GAME_START) ++starts;
    }
    int starts = 0;
};

// The loading screen on its own in a running scene, for the first mission of a new game.
class LoadingTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        chooseFirstMission();
        m_stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_stage);
        frame();
        // The reference made by new is taken over here, so the member is the listener's owner for
        // the length of the test.
        m_listener = engine::RefPtr<StartListener>::adopt(new StartListener());
        // No battle runs in these tests, so the listener stands at the shooter's terminal to
        // receive the start signal.
        SignalDispatcher::registerTerminal(TERM_SHOOTER, m_listener.get());
    }

    // The stage holds the layer once it is added; the returned pointer is only borrowed and ends
    // with the scene.
    GameLoadingLayer* make() {
        GameLoadingLayer* loading = GameLoadingLayer::create();
        EXPECT_NE(loading, nullptr);
        m_stage->addChild(loading);
        return loading;
    }

    // A mission of the zombies the first mission has shown already: nothing new to present.
    void useKnownZombies() {
        // Held in a member because GameData is handed a plain pointer and the mission has to
        // outlast this method.
        m_known = engine::RefPtr<BaseMission>::adopt(new RescueMission(1, 1, ST_COUNTRY_NIGHT, 0, 1, 1));
        // A mission with a new zombie would present that one before any advertisement is drawn,
        // and the tests of the draws would prove nothing.
        ASSERT_EQ(m_known->getCurrentMissionZombie(), nullptr);
        GameData::setCurrentMission(m_known.get());
    }

    void ownGun(int id) {
        m_java->values["prefs_key_gun_unlocked_" + std::to_string(id)] = platform::JavaValue(true);
    }

    engine::Scene* m_stage = nullptr;
    engine::RefPtr<StartListener> m_listener;
    engine::RefPtr<BaseMission> m_known;
};

TEST_F(LoadingTest, AListOfNEntriesTakesNPlusOneFramesAndTheBarFillsTheBackground) {
    drawAlways(drawOf(0.9));  // no advertisement: a zombie of the mission
    GameLoadingLayer* loading = make();
    loading->startLoading();
    const std::size_t n = loading->getResourceList().size();
    ASSERT_GT(n, 2u);
    const float full = loading->getProgressBackground()->getContentSize().width;
    ASSERT_EQ(full, 884.f);

    frame();
    EXPECT_EQ(loading->getLoadedCount(), 1);
    // The bar starts from 30 and gains 854 / n for each entry, cut to a whole number. With 10
    // entries the first frame gives 115.4, so 115; after all of them 30 + 854 = 884, the full
    // width.
    EXPECT_EQ(loading->getProgressBar()->getContentSize().width,
              static_cast<float>(static_cast<int>(30.f + 854.f / n)));
    EXPECT_EQ(loading->getProgressBar()->getContentSize().height, 21.f);
    for (std::size_t i = 1; i < n; ++i)
        frame();
    EXPECT_EQ(loading->getLoadedCount(), static_cast<int>(n));
    EXPECT_EQ(loading->getProgressBar()->getContentSize().width, 884.f);
    // Loading the last entry fills the bar but does not finish: the handover takes one more frame.
    EXPECT_FALSE(loading->isDone());
    EXPECT_EQ(m_listener->starts, 0);

    frame();
    EXPECT_TRUE(loading->isDone()) << "n + 1 frames";
    EXPECT_EQ(m_listener->starts, 1);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(loading->getContentSize().width, 0.f);
    // More frames after the end must not send the signal again.
    frames(3);
    EXPECT_EQ(m_listener->starts, 1) << "handed over once";
}

TEST_F(LoadingTest, TheListHoldsTheBattleAtlasTheGunsAndTheMissionsZombies) {
    drawAlways(drawOf(0.9));
    GameLoadingLayer* loading = make();
    loading->startLoading();
    const auto& list = loading->getResourceList();
    const auto has = [&](const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has("Images/plist/game.plist"));
    EXPECT_TRUE(has("Images/game_gun/01.plist"));
    EXPECT_TRUE(has("Images/effect/1.plist"));
    // Only the first sheet of each race is looked for; its folder name comes from the table
    // indexed by race.
    for (ZombieRace race : GameData::getCurrentMission()->getZombieRaces())
        EXPECT_TRUE(has(std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/1.plist")) << race;
}

TEST_F(LoadingTest, ANewZombieOfTheMissionIsPresentedWithWhatIsNewAboutIt) {
    const BaseMission* mission = GameData::getCurrentMission();
    ASSERT_NE(mission->getCurrentMissionZombie(), nullptr) << "the first mission shows its races first";
    drawAlways(0);  // the advertisement's chance would hit: it is not asked
    GameLoadingLayer* loading = make();
    ASSERT_NE(loading->getPreview(), nullptr);
    EXPECT_EQ(loading->getGunShowcase(), nullptr);
    // Races are compared, not pointers: the preview need not hold the mission's own zombie object.
    EXPECT_EQ(loading->getPreview()->getZombie()->getRace(), mission->getCurrentMissionZombie()->getRace());
    EXPECT_EQ(loading->getDescriptionLabel()->getString(),
              GameLoadingLayer::getDesc(mission->getCurrentMissionZombie(), mission->getZombieNewType()));
}

TEST_F(LoadingTest, WithoutAnAdvertisementAZombieOfTheMissionStandsOnItsFirstFrame) {
    useKnownZombies();
    drawAlways(drawOf(0.9));
    GameLoadingLayer* loading = make();
    ASSERT_NE(loading->getPreview(), nullptr);
    EXPECT_EQ(loading->getGunShowcase(), nullptr);
    EXPECT_EQ(loading->getBackgroundName(), GameLoadingLayer::ZOMBIE_BACKGROUND);
    EXPECT_EQ(loading->getPreview()->getState(), ZBS_STAND);
    EXPECT_FALSE(loading->getResourceList().empty()) << "the preview's own sheets, loaded at once";
    EXPECT_FALSE(loading->getDescriptionLabel()->getString().empty());
}

TEST_F(LoadingTest, AnAdvertisementShowsAGunAboveTheBestOwnedAndLoadsNothingAtOnce) {
    useKnownZombies();
    ownGun(4);
    drawAlways(0);  // every chance hits: the first gun above the best owned
    GameLoadingLayer* loading = make();
    ASSERT_NE(loading->getGunShowcase(), nullptr);
    EXPECT_EQ(loading->getGunShowcase()->getGunData()->getGunID(), GUN_M4);
    EXPECT_EQ(loading->getGunShowcase()->getGunData()->getLevel(), 3);
    EXPECT_FLOAT_EQ(loading->getGunShowcase()->getScale(), 0.6f);
    EXPECT_GT(loading->getGunShowcase()->getChildrenCount(), 0u) << "the showcase's atlas is loaded for it";
    EXPECT_EQ(loading->getPreview(), nullptr);
    EXPECT_EQ(loading->getBackgroundName(), GameLoadingLayer::GUN_BACKGROUND);
    // A zombie preview has already put its sheets into the list by this point; a gun leaves it
    // empty until startLoading().
    EXPECT_TRUE(loading->getResourceList().empty());
    EXPECT_FLOAT_EQ(loading->getNameLabel()->getScale(), 1.3f);
}

TEST_F(LoadingTest, AnOwnerOfGunFifteenIsNeverShownAnAdvertisement) {
    useKnownZombies();
    ownGun(15);
    // A draw of 0 would win the advertisement's chance, so only the ownership of gun 15 can
    // explain the zombie shown.
    drawAlways(0);
    GameLoadingLayer* loading = make();
    EXPECT_EQ(loading->getGunShowcase(), nullptr);
    EXPECT_NE(loading->getPreview(), nullptr);
    EXPECT_EQ(loading->getBackgroundName(), GameLoadingLayer::ZOMBIE_BACKGROUND);
}

TEST_F(LoadingTest, WhenNoChanceHitsTheFallbackGunIsAdvertised) {
    useKnownZombies();
    // The first draw of 0 lets the advertisement through and the second fixes the fallback at 13 +
    // 1 = 14. It is drawn ahead of the chances but counts only when all three miss, which the
    // largest 31-bit value ensures.
    ownGun(12);
    // The advertisement's chance, then the fallback's draw (13 + 1), then three misses.
    drawScript({0, 1, 2147483647, 2147483647, 2147483647}, drawOf(0.9));
    GameLoadingLayer* loading = make();
    ASSERT_NE(loading->getGunShowcase(), nullptr);
    EXPECT_EQ(loading->getGunShowcase()->getGunData()->getGunID(), 14);
}

TEST_F(LoadingTest, TheNewZombieTextsFollowWhatIsNew) {
    engine::RefPtr<BaseZombie> green(BaseZombie::create(ZR_NURSE, ZA_GREEN, ZT_NORMAL, ZAT_MELEE));
    engine::RefPtr<BaseZombie> jumper(BaseZombie::create(ZR_PIT_DOG, ZA_NONE, ZT_JUMP, ZAT_MELEE));
    struct Case {
        const BaseZombie* zombie;
        int newType;
        const char* key;
    };
    // Type 1 asks for the text of the attribute, 2 for that of the zombie type and 0 for that of
    // the race. A normal zombie with type 2 has nothing to tell and gives an empty text, as do an
    // unknown type and a null zombie.
    const Case cases[] = {
        {green.get(), 1, "loading_desc_green"},
        {green.get(), 2, nullptr},
        {jumper.get(), 2, "loading_desc_jump"},
        {jumper.get(), 0, "loading_zombie_4"},
        {jumper.get(), 3, nullptr},
        {nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        const std::string want = c.key ? LocalizationManager::getInstance()->getLocalizedString(c.key) : "";
        EXPECT_EQ(GameLoadingLayer::getDesc(c.zombie, c.newType), want) << (c.key ? c.key : "none");
    }
}

// Leaving the scene drops the single pictures it loaded.
TEST_F(LoadingTest, LeavingTheSceneDropsItsPictures) {
    drawAlways(drawOf(0.9));
    // This extra reference keeps the layer alive after its scene is gone, so that its list can
    // still be read.
    engine::RefPtr<GameLoadingLayer> loading(make());
    loading->startLoading();
    runUntil([&] { return loading->isDone(); }, 30.f);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The list is read only after a frame, which gives the director time to carry out the change
    // of scene.
    frame();
    EXPECT_TRUE(loading->getResourceList().empty());
}

}  // namespace
