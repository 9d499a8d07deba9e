/*
 * Plays whole battles through the scene, feeding it signals, touches and the Back key, and reads
 * the outcome from GameData, the scene's overlays and the recorded music. Ordinary tests begin
 * with battle(), which picks the first mission and starts it; those that need a particular mission
 * or a VS battle set that up themselves before the scene is made. Results that follow a signal at
 * once are checked directly, while banners and the result screen need frames to pass through
 * runUntil() first. The helpers work on the scene held in m_scene, so it has to be set before any
 * of them is used.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleSceneTest.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/MissionManager.h"
#include "battle/RescueMission.h"
#include "battle/Shooter.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/GamePauseLayer.h"
#include "battle/overlay/GameRevivalLayer.h"
#include "battle/overlay/GameRewardLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/scene/Fog.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/GameSceneSignalListener.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/TripleBar.h"
#include "menu/UIScene.h"

namespace {

using testing_support::near;

class SceneTest : public BattleSceneTest {
protected:
    // The check here cannot be a fatal one, since GoogleTest allows those only in functions
    // returning void. Callers therefore assert on the returned pointer before they use m_scene.
    GameScene* battle() {
        chooseFirstMission();
        GameScene* scene = startBattle();
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // Addressed to all terminals, the way a mission's end is announced; toScene() below reaches
    // the battle's own terminal alone.
    static void send(TERMINAL from, SIGNAL signal, engine::Ref* payload = nullptr) {
        SignalDispatcher::send(from, TERM_ALL, signal, payload);
    }
    static void toScene(SIGNAL signal, engine::Ref* payload = nullptr) {
        SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, signal, payload);
    }

    // The banners of the alert's chain seen in the HUD node over the seconds (tags 1 to 3, as
    // three of the HUD's buttons have).
    std::set<engine::Node*> alertBanners(float seconds) {
        // A set, so a banner that stays for many frames counts once. The nodes are only counted
        // afterwards and must not be used, as they may have left the HUD by then.
        std::set<engine::Node*> seen;
        runUntil(
            [&] {
                // The tag alone cannot tell a banner from a button, so a child is left out when it
                // is the very node the HUD returns as the button of that tag.
                for (engine::Node* child : m_scene->getHudNode()->getChildren())
                    if (child->getTag() >= 1 && child->getTag() <= 3 &&
                        child != m_scene->getHudButton(child->getTag()))
                        seen.insert(child);
                // Never satisfied, so that the watch lasts for the whole of the given time.
                return false;
            },
            seconds);
        return seen;
    }

    // The latest request counts, and an empty string means no music was asked for.
    std::string musicPlayed() const {
        const auto calls = m_audio->callsOf("playMusic");
        return calls.empty() ? "" : calls.back().path;
    }
    // Writes straight into the stored preferences. Values that describe the mission map must be in
    // place before MissionManager::initData() is called.
    void setInt(const std::string& key, int value) { m_java->values[key] = platform::JavaValue(value); }
    void setBool(const std::string& key, bool value) { m_java->values[key] = platform::JavaValue(value); }

    template <class T>
    T* childOf() const {
        for (engine::Node* child : m_scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(SceneTest, TheWorldNodeCoversTheWindowCentredAtEitherScreenShape) {
    // The position is half of what the picture, 3072 x 1280, exceeds the window by, and negative:
    // (1024 - 3072) / 2 = -1024 and (614 - 1280) / 2 = -333. In the wide case the picture is first
    // scaled, to 3274.67 x 1364.44, which gives -1091.56 and -375.22.
    struct Case {
        float width, height;
        float scale;
        engine::Vec2 position;
        // Half of the visible part, measured in unscaled picture points: 1091.56 / 2 / 1.06597 =
        // 512 across and 614 / 2 / 1.06597 = 288 up.
        float cameraLeft, cameraBottom;
    };
    // 1280 x 720: the design resolution is 1091.56 x 614, so the picture is scaled by 1.0660.
    const Case cases[] = {
        {1024.f, 614.f, 1.f, {-1024.f, -333.f}, 512.f, 307.f},
        {1280.f, 720.f, 1.06597f, {-1091.56f, -375.22f}, 512.f, 288.0f},
    };
    for (const Case& c : cases) {
        // The window has to be chosen before the battle starts, and the battle left before the
        // next shape is tried, so that each scene is laid out for its own window.
        useWindow(c.width, c.height);
        GameScene* scene = battle();
        ASSERT_NE(scene, nullptr);
        engine::Node* world = scene->getWorldNode();
        EXPECT_NEAR(world->getScale(), c.scale, 1e-4) << c.width;
        EXPECT_TRUE(near(world->getPosition(), c.position, 0.05f)) << c.width;
        EXPECT_TRUE(near(world->getAnchorPoint(), engine::Vec2(0.f, 0.f)));
        EXPECT_NEAR(scene->getBackground()->getCameraLeft(), c.cameraLeft, 0.05f);
        EXPECT_NEAR(scene->getBackground()->getCameraBottom(), c.cameraBottom, 0.05f);
        leaveBattle();
    }
}

TEST_F(SceneTest, TheGameStartRunsTheBattleAndTheGunIsInHand) {
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_TRUE(logged("*** Game::loadGame() done"));
    ASSERT_NE(m_scene->getCurrentGun(), nullptr);
    EXPECT_EQ(m_scene->getCurrentGun()->getParent(), m_scene);
    // The middle of the 1024 x 614 window.
    EXPECT_TRUE(near(m_scene->getCurrentGun()->getDot()->getPosition(), engine::Vec2(512.f, 307.f)));
    EXPECT_FLOAT_EQ(m_scene->getHpBar()->getPercent(), 100.f);
    EXPECT_EQ(m_scene->getMagazineLabel()->getString(), "12");
    // The reserve is padded to three digits, unlike the magazine count beside it.
    EXPECT_EQ(m_scene->getReserveLabel()->getString(), "/ 048");
    EXPECT_EQ(m_scene->getProgressLabel()->getString(), "0");
    EXPECT_EQ(m_scene->getRescueTotalLabel()->getString(), "/ 25");
}

TEST_F(SceneTest, BackPausesAndResumesARunningMissionAndIsAlwaysConsumed) {
    ASSERT_NE(battle(), nullptr);
    ZombieDriver* driver = GameData::getZombieDriver();
    back();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    EXPECT_TRUE(driver->isPaused());
    ASSERT_NE(m_scene->getPauseLayer(), nullptr);
    EXPECT_EQ(m_scene->getPauseLayer()->getParent(), m_scene);
    back();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(driver->isPaused());
    // Resuming only takes the overlay out of the scene. The pointer stays valid, which is why it
    // can be asked for its parent here.
    EXPECT_EQ(m_scene->getPauseLayer()->getParent(), nullptr) << "kept for the next pause";

    // The states are set by hand to reach each one without playing up to it. The handler is called
    // directly because its return value is what tells that the key was consumed.
    for (GameState state : {GAME_STATE_READY, GAME_STATE_GUIDE, GAME_STATE_WON, GAME_STATE_OVER}) {
        GameData::setGameState(state);
        EXPECT_TRUE(m_scene->onKeyBackClicked());
        EXPECT_EQ(GameData::getGameState(), state);
    }
}

TEST_F(SceneTest, ThePauseOverlaysResumeButtonResumes) {
    ASSERT_NE(battle(), nullptr);
    back();
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    frame();
    // A point away from the button, to show that a tap elsewhere neither resumes nor aims.
    tapAt(3, engine::Vec2(300.f, 300.f));
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED) << "the overlay holds every touch";
    tapNode(3, m_scene->getPauseLayer()->getResumeButton());
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
}

TEST_F(SceneTest, AWinShowsTheBannerThenTheResultAndAFollowingDeathChangesNothing) {
    ASSERT_NE(battle(), nullptr);
    const int missionsBefore = MissionManager::getInstance().getCurrentMissionCount();
    winMission();
    EXPECT_TRUE(logged("*** get signal:SIG_NOTIFY_MISSION_COMPLETE"));
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_WON);
    EXPECT_TRUE(GameData::getZombieDriver()->isPaused());
    // The shooter may still die in the moments after a win, so the failure is sent on top of it;
    // the first outcome has to stand.
    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_WON);
    EXPECT_EQ(m_scene->getRevivalLayer(), nullptr) << "a win never offers a revival";
    ASSERT_NE(m_scene->getResultCover(), nullptr);
    // The cover of a win starts out fully transparent, whereas that of a loss has its tint from
    // the start.
    EXPECT_EQ(m_scene->getResultCover()->getOpacity(), 0);
    EXPECT_EQ(musicPlayed(), "Audio/win.ogg");

    // The result follows the banner after a delay, so frames must run; 3 seconds is the limit, not
    // the expected time.
    ASSERT_TRUE(runUntil([&] { return m_scene->getResultLayer() != nullptr; }, 3.f));
    EXPECT_FALSE(m_scene->getHudNode()->isVisible());
    auto* result = dynamic_cast<MissionComplete*>(m_scene->getResultLayer());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getTitle()->getString(), "Mission complete");
    // One second after the banner the world map has moved on.
    EXPECT_NE(MissionManager::getInstance().getMissionByIndex(0), GameData::getCurrentMission());
    EXPECT_GE(MissionManager::getInstance().getCurrentMissionCount(), missionsBefore);

    // The first tap ends the bar, the next makes way for the level-up reward, whose button
    // leaves for the menu.
    tapAt(4, engine::Vec2(500.f, 300.f));
    tapAt(4, engine::Vec2(500.f, 300.f));
    auto* reward = dynamic_cast<GameRewardLayer*>(m_scene->getPopupAfterResult());
    ASSERT_NE(reward, nullptr);
    waitSeconds(0.4f);
    tapNode(4, reward->getBottomButton());
    // The change of scene is still waiting to be carried out, so the menu is found as the next
    // scene and not yet as the running one.
    EXPECT_NE(dynamic_cast<UIScene*>(engine::Director::getInstance()->getNextScene()), nullptr);
}

TEST_F(SceneTest, ADeathOffersARevivalWhoseCloseShowsTheRedCoverAndTheLostResult) {
    // A map of one level-2 mission: when it has failed, an easier copy joins it.
    setBool(MissionManager::KEY_MISSION_FIRST, false);
    setInt(MissionManager::KEY_STAGE, 1);
    setInt(MissionManager::KEY_STAGE_MIN, 1);
    setInt(MissionManager::KEY_STAGE_MAX, 5);
    // The last number in these keys is the mission's place on the map. Only place 0 is filled,
    // which gives the count of 1 asserted below.
    setInt("prefs_key_mission_type_0", MT_RESCUE);
    setInt("prefs_key_mission_level_0", 2);
    setInt("prefs_key_mission_stage_0", 1);
    setInt("prefs_key_mission_difficulty_0", 1);
    // Reads the map again from the values just stored; without it the manager would keep the
    // missions it already had.
    MissionManager::getInstance().initData();
    ASSERT_EQ(MissionManager::getInstance().getCurrentMissionCount(), 1);
    ASSERT_NE(battle(), nullptr);
    const int missionsBefore = MissionManager::getInstance().getCurrentMissionCount();
    // The loss is settled in two steps: this signal only opens the offer and leaves the count at
    // 1, and closing the offer raises it to 2.
    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
    ASSERT_NE(m_scene->getRevivalLayer(), nullptr);
    EXPECT_EQ(m_scene->getResultCover(), nullptr);
    EXPECT_EQ(MissionManager::getInstance().getCurrentMissionCount(), missionsBefore)
        << "a death is not yet a loss";
    frame();

    tapAt(5, engine::Vec2(500.f, 300.f));
    ASSERT_NE(m_scene->getRevivalLayer(), nullptr) << "the offer holds every touch";
    tapNode(5, m_scene->getRevivalLayer()->getCloseButton());
    EXPECT_EQ(m_scene->getRevivalLayer(), nullptr);
    ASSERT_NE(m_scene->getResultCover(), nullptr);
    EXPECT_EQ(m_scene->getResultCover()->getColor(), engine::Color3B(255, 0, 0));
    // Out of 255, so the red lets the battle show through at about 29 percent.
    EXPECT_EQ(m_scene->getResultCover()->getOpacity(), 75);
    EXPECT_EQ(musicPlayed(), "Audio/lose.ogg");
    // The only mission on the map has failed: an easier copy joins it.
    EXPECT_EQ(MissionManager::getInstance().getCurrentMissionCount(), missionsBefore + 1);

    ASSERT_TRUE(runUntil([&] { return m_scene->getResultLayer() != nullptr; }, 3.f));
    auto* result = dynamic_cast<MissionComplete*>(m_scene->getResultLayer());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getTitle()->getString(), "Mission failed");
}

TEST_F(SceneTest, NoRevivalIsOfferedAfterThree) {
    ASSERT_NE(battle(), nullptr);
    // Uses up the allowance without dying each time. The failure then goes straight to the cover,
    // which otherwise waits until the offer is closed.
    for (int i = 0; i < Player::REVIVE_MAX_COUNT; ++i)
        m_scene->addReviveCount();
    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    EXPECT_EQ(m_scene->getRevivalLayer(), nullptr) << "no revival after three";
    EXPECT_NE(m_scene->getResultCover(), nullptr);
}

// The offer leaves the Back key to the battle, which does nothing once it is over.
TEST_F(SceneTest, BackOnTheRevivalOfferDoesNothing) {
    ASSERT_NE(battle(), nullptr);
    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    ASSERT_NE(m_scene->getRevivalLayer(), nullptr);
    frame();
    back();
    EXPECT_NE(m_scene->getRevivalLayer(), nullptr);
    // No cover means that Back was not taken as declining the offer.
    EXPECT_EQ(m_scene->getResultCover(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
}

TEST_F(SceneTest, QuittingFromThePauseOpensTheResultWithoutTheBanner) {
    ASSERT_NE(battle(), nullptr);
    // Sent while the battle runs, when it must be ignored; the same call after Back is the one
    // that counts.
    m_scene->onBtnQuit(nullptr);
    EXPECT_EQ(m_scene->getResultLayer(), nullptr) << "only while paused";
    back();
    m_scene->onBtnQuit(nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
    EXPECT_TRUE(GameData::isExit());
    // Present as soon as the call returns, with no frames run, unlike the result that follows a
    // banner.
    EXPECT_NE(m_scene->getResultLayer(), nullptr);
    EXPECT_EQ(m_scene->getResultCover(), nullptr) << "no banner";
    EXPECT_EQ(m_scene->getPauseLayer()->getParent(), nullptr);
}

TEST_F(SceneTest, AnAlertPlaysThreeBannersWhileRunningAndNoneWhilePaused) {
    // With the grenade step still to come, the alert would hold the pause back and the second half
    // of the test could not pause.
    Player::finishGuideGrenade();
    ASSERT_NE(battle(), nullptr);
    toScene(SIG_ALERT);
    // The three banners come one after another, so the watch covers the whole chain; the half
    // second after it must find none left.
    EXPECT_EQ(alertBanners(2.5f).size(), 3u);
    EXPECT_EQ(alertBanners(0.5f).size(), 0u) << "gone";
    back();
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    toScene(SIG_ALERT);
    EXPECT_EQ(alertBanners(2.f).size(), 0u);
}

TEST_F(SceneTest, AnAlertHoldsThePauseBackUntilTheGrenadeStepIsDue) {
    ASSERT_NE(battle(), nullptr);
    // Both are needed for the alert to lead to the grenade step: a grenade to throw and a guide
    // not yet finished.
    ASSERT_GT(Player::getGrenadeCount(), 0);
    ASSERT_FALSE(Player::isGuideGrenadeFinished());
    toScene(SIG_ALERT);
    EXPECT_TRUE(m_scene->isGuideGrenadePending());
    back();
    // Back is swallowed while the step is pending, as a pause here would get in the way of it.
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    // Just past the moment the step is due. The condition never holds, so the full time runs.
    runUntil([] { return false; }, 5.1f);
    EXPECT_FALSE(m_scene->isGuideGrenadePending());
    // The grenade step is up now, and the battle waits for the throw.
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_GUIDE);
    EXPECT_TRUE(m_scene->isPanningBlocked());
    // Back has no effect during the step either, so the guide state can only be left in another
    // way.
    back();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_GUIDE);
}

TEST_F(SceneTest, AFingerOnTheGunFiresUntilItLiftsAndAnyOtherDragAims) {
    ASSERT_NE(battle(), nullptr);
    GameGun* gun = m_scene->getCurrentGun();
    // A touch that begins on the gun takes the trigger, and its id is remembered so that later
    // moves and the lift are matched to the same finger.
    touchBegin(1, engine::Vec2(900.f, 100.f));
    EXPECT_TRUE(gun->isFiring());
    EXPECT_EQ(m_scene->getFireTouchId(), 1);
    const engine::Vec2 world = m_scene->getWorldNode()->getPosition();
    touchMove(1, engine::Vec2(700.f, 200.f));
    EXPECT_TRUE(near(m_scene->getWorldNode()->getPosition(), world)) << "the trigger finger never pans";
    touchEnd(1);
    EXPECT_FALSE(gun->isFiring());
    EXPECT_EQ(m_scene->getFireTouchId(), GameScene::NO_TOUCH);

    // Away from the gun a touch is for aiming, so the same gun must stay silent.
    touchBegin(2, engine::Vec2(200.f, 300.f));
    EXPECT_FALSE(gun->isFiring());
    touchEnd(2);
}

TEST_F(SceneTest, ADragPansByItsFactorAndNeverPastThePicturesEdges) {
    ASSERT_NE(battle(), nullptr);
    const float sensitivity = Player::getSensitivity();
    engine::Node* world = m_scene->getWorldNode();
    // The world moves against the finger. At a sensitivity of 1 the first drag, 20 right and 11
    // up, has a factor of 2 and ends at -1024 - 40 = -1064 and -333 - 22 = -355. The second and
    // third use 1.5 and differ from the start by 30 and 16.5.
    struct Case {
        engine::Vec2 start;
        engine::Vec2 delta;
        // The last two cases start on the limits and pull outwards, so they stay put. The range is
        // 0 down to 1024 - 3072 = -2048 across and 0 down to 614 - 1280 = -666 up.
        engine::Vec2 expected;
    };
    // Starting from (-1024, -333); only moves right and up reach 2.0.
    const Case cases[] = {
        {{-1024.f, -333.f},
         {20.f, 11.f},
         {-1024.f - 20.f * 2.f * sensitivity, -333.f - 11.f * 2.f * sensitivity}},
        {{-1024.f, -333.f},
         {-20.f, -11.f},
         {-1024.f + 20.f * 1.5f * sensitivity, -333.f + 11.f * 1.5f * sensitivity}},
        {{-1024.f, -333.f},
         {20.f, -11.f},
         {-1024.f - 20.f * 1.5f * sensitivity, -333.f + 11.f * 1.5f * sensitivity}},
        {{0.f, 0.f}, {-20.f, -20.f}, {0.f, 0.f}},
        {{-2048.f, -666.f}, {20.f, 20.f}, {-2048.f, -666.f}},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, so the drags do not add up.
        world->setPosition(c.start);
        const engine::Vec2 from(200.f, 300.f);
        touchBegin(7, from);
        touchMove(7, from + c.delta);
        touchEnd(7);
        EXPECT_TRUE(near(world->getPosition(), c.expected, 1e-2f)) << c.delta.x << ", " << c.delta.y;
    }
    back();
    world->setPosition(-1024.f, -333.f);
    touchBegin(7, engine::Vec2(200.f, 300.f));
    touchMove(7, engine::Vec2(250.f, 350.f));
    touchEnd(7);
    EXPECT_TRUE(near(world->getPosition(), engine::Vec2(-1024.f, -333.f))) << "no aiming while paused";
}

TEST_F(SceneTest, ANewZombieIsPutOnTheRoadAndItsStepsStayOnIt) {
    ASSERT_NE(battle(), nullptr);
    engine::RefPtr<BaseZombie> boy(BaseZombie::create(ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    ZombieView* view = ZombieView::createZombieView(boy.get(), false, true);
    // Goes to the zombie driver and not to the scene, yet the view must end up in the scene's
    // world node at the spawn height.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
    ASSERT_EQ(view->getParent(), m_scene->getWorldNode());
    GameBackground* background = m_scene->getBackground();
    EXPECT_EQ(view->getPositionY(), background->getSpawnPoint().y);
    EXPECT_TRUE(logged("Zombie Position:x:"));

    // In the middle of the road.
    const float x = background->getSpawnPoint().x;
    view->setPositionX(x);
    WalkPathControlSignal* step = view->getWalkPathSignal();
    // A step far longer than the picture is wide, so it leaves the road whatever the spawn point
    // is.
    step->setX(3000.f);
    toScene(SIG_WALK_PATH, step);
    EXPECT_TRUE(step->isEnd()) << "the border stopped it";
    // The view ends 2 points short of the full step and is not set back to the road's edge: from x
    // = 1500 it would stand at 4498.
    EXPECT_FLOAT_EQ(view->getPositionX(), x + 3000.f - 2.f);
    // The same signal object is used again, so the end mark of the first step must not survive
    // into one that stays on the road.
    step->setX(0.f);
    view->setPositionX(x);
    toScene(SIG_WALK_PATH, step);
    EXPECT_FALSE(step->isEnd());
    EXPECT_FLOAT_EQ(view->getPositionX(), x);
}

TEST_F(SceneTest, AMissedShotStrikesThePictureUnderTheCrosshair) {
    ASSERT_NE(battle(), nullptr);
    engine::RefPtr<ShotBullet> shot(ShotBullet::create());
    // The screen's lower middle shows the ground in front of the player.
    shot->setPoint(engine::Vec2(512.f, 20.f));
    toScene(SIG_BULLET, shot.get());
    // The answer comes back in the payload: by the time the send returns, the shot already carries
    // the area it struck.
    EXPECT_EQ(shot->getHitArea(), HA_GROUND);
}

TEST_F(SceneTest, TwoFogsOfTheDuskTownStandAtItsFogPointAtDepthsZeroAndThirtyOne) {
    auto mission = engine::RefPtr<BaseMission>::adopt(new RescueMission(1, 1, ST_DUSK_TOWN, 0, 2, 1));
    ASSERT_EQ(mission->getFogNumber(), 2);
    // The mission is set by hand, so the battle is begun with startBattle(); battle() would choose
    // the first mission instead.
    GameData::setCurrentMission(mission.get());
    ASSERT_NE(startBattle(), nullptr);
    ASSERT_EQ(m_scene->getFogCount(), 2);
    EXPECT_TRUE(near(m_scene->getFog(0)->getPosition(), engine::Vec2(1347.f, 635.f)));
    // Both fogs share the scene's fog point, and the distance is what sets them apart.
    EXPECT_FLOAT_EQ(m_scene->getFog(0)->getZDistance(), 0.f);
    EXPECT_FLOAT_EQ(m_scene->getFog(1)->getZDistance(), 31.f);
    EXPECT_EQ(m_scene->getFog(1)->getParent(), m_scene->getWorldNode());
    leaveBattle();
}

TEST_F(SceneTest, AVsBattleHoldsTerminalsFiveToSevenAndBackOnlyCoversTheScreen) {
    GameData::initBattleMission();
    // The scene is made by hand to look at the terminals between its creation and its start, when
    // the report driver is already there and the game's own terminal is not.
    engine::Scene* battleScene = GameScene::scene();
    ASSERT_NE(battleScene, nullptr);
    EXPECT_NE(SignalDispatcher::getTerminal(TERM_REPORT_DRIVER), nullptr) << "from the scene's creation";
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_GAME), nullptr);
    engine::Director::getInstance()->replaceScene(battleScene);
    // The helpers and the Back key work on m_scene, so it is filled in here from the scene's first
    // child.
    m_scene = dynamic_cast<GameScene*>(battleScene->getChildren().front());
    ASSERT_TRUE(runUntil([] { return SignalDispatcher::getTerminal(TERM_GAME) != nullptr; }, 30.f));
    EXPECT_NE(SignalDispatcher::getTerminal(TERM_REPORT), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);

    back();
    EXPECT_TRUE(m_scene->isVSPauseShown());
    // The pause overlay is put up all the same, but the state stays running and the zombies go on.
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING) << "a VS battle never pauses";
    EXPECT_FALSE(GameData::getZombieDriver()->isPaused());
    EXPECT_EQ(m_scene->getPauseLayer()->getParent(), m_scene);
    back();
    EXPECT_FALSE(m_scene->isVSPauseShown());
    EXPECT_EQ(m_scene->getPauseLayer()->getParent(), nullptr);

    send(TERM_SHOOTER, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    EXPECT_TRUE(m_scene->isVSGameOver());
    EXPECT_EQ(m_scene->getRevivalLayer(), nullptr);
    // Puts the state back to running, so that the state cannot be the reason Back does nothing and
    // only the game-over mark is left to stop it.
    GameData::setGameState(GAME_STATE_RUNNING);
    back();
    EXPECT_FALSE(m_scene->isVSPauseShown()) << "nothing after the game-over banner";

    leaveBattle();
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_GAME), nullptr);
    // The game's terminal is gone as soon as the battle is left; the report terminals are looked
    // for only after two more frames.
    frames(2);
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_REPORT), nullptr);
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_REPORT_DRIVER), nullptr);
    EXPECT_EQ(GameScene::getReportDriver(), nullptr);
}

TEST_F(SceneTest, AVsBattleLeftInTheBackgroundIsLostWhileItRuns) {
    GameData::initBattleMission();
    ASSERT_NE(startBattle(), nullptr);
    // The tally may hold earlier losses, so the test compares with its value before the signal.
    const int lost = Player::getBattleLost();
    toScene(SIG_ENTER_BACKGROUND);
    EXPECT_EQ(Player::getBattleLost(), lost + 1);
    EXPECT_NE(dynamic_cast<UIScene*>(engine::Director::getInstance()->getNextScene()), nullptr);
}

TEST_F(SceneTest, ASingleMissionLeftInTheBackgroundPauses) {
    ASSERT_NE(battle(), nullptr);
    // The signal that costs a VS battle only pauses a single mission, which can be taken up again.
    toScene(SIG_ENTER_BACKGROUND);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
}

TEST_F(SceneTest, EnteringAndLeavingABattleTwiceLeavesNothingBehind) {
    // The second round would start among the remains of the first if anything had been left
    // registered or loaded.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(battle(), nullptr) << round;
        // Fire is never stopped, so the battle is left with the gun still shooting.
        m_scene->getCurrentGun()->openFire();
        frames(30);
        leaveBattle();
        frames(2);
        EXPECT_EQ(SignalDispatcher::getTerminal(TERM_GAME), nullptr);
        EXPECT_EQ(GameSceneSignalListener::s_pGameLayer, nullptr);
        EXPECT_EQ(GameData::getZombieDriver(), nullptr);
        EXPECT_EQ(GameData::getCurrentMission(), nullptr);
        // A count of zero means that the textures and frame lists taken for the battle were all
        // given back, not merely that the scene has gone.
        EXPECT_EQ(ResourceManager::getInstance()->textureCount("Images/scene/country_night/11.jpg"), 0);
        EXPECT_EQ(ResourceManager::getInstance()->plistCount("Images/plist/game.plist"), 0);
        EXPECT_FALSE(GameScene::s_hasShowTrialGunBox);
    }
}

}  // namespace
