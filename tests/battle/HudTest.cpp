/*
 * Checks the battle's head-up display: bars, ammunition, mission progress, button layout and the
 * handling of touches. A test starts a battle, changes the gun, shooter or mission behind the
 * display, calls the matching update method or lets time run, and then compares the scene's nodes
 * with expected numbers. Player, GameData and the saved lessons outlive a battle, so tests that
 * loop leave the battle and restore what they changed before the next pass. Pixel positions are
 * given for a 1024 by 614 window.
 */
#include <gtest/gtest.h>

#include "BattleSceneTest.h"
#include "battle/GameBuyLayer.h"
#include "battle/RescueMission.h"
#include "battle/Shooter.h"
#include "battle/SurviveMission.h"
#include "battle/gun/GameGun.h"
#include "battle/overlay/GamePauseLayer.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/GraySprite.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/TripleBar.h"
#include "menu/guide/GuideGameBaseLayer.h"

namespace {

using testing_support::near;

class HudTest : public BattleSceneTest {
protected:
    GunData* gun() const { return m_scene->getCurrentGun()->getGunData(); }
    // The point is in world space, ready to be passed to a touch. It works for hidden buttons as
    // well, which some tests press on purpose.
    engine::Vec2 centreOf(int tag) const {
        engine::Sprite* button = m_scene->getHudButton(tag);
        const engine::Size& size = button->getContentSize();
        return button->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
    // The gun's heat as the battle starts from it, no shot fired yet.
    void heat(float percent) const {
        // The count of rounds fired feeds into the heat, so it is cleared first. The refresh comes
        // last because it works from both values.
        gun()->resetMissionBulletUsedCount();
        gun()->setOverheatPercent(percent);
        gun()->refreshGunOverheat();
    }
    // A heartbeat still waiting to be played counts as beating, so the check does not depend on
    // the moment it is made.
    bool heartBeats() const { return SoundPlayer::getPendingCount(SND_HEART_BEAT) > 0; }
};

// ---- the heat bar ----

TEST_F(HudTest, TheHeatBarsHeightColourAndCoverFollowTheHeat) {
    ASSERT_NE(startFirstBattle(), nullptr);
    struct Case {
        float heat;
        float fill;
        engine::Color3B colour;
        float cover;
        float coverScaleY;
    };
    const engine::Color3B green(0, 255, 180), yellow(255, 216, 33), red(239, 0, 23);
    // The fill is 4.44 high per percent: 3 gives 13.32 and 100 gives 444. The cover is never made
    // lower than 20, so below that it is scaled instead, 13.32 / 20 = 0.666. Green lasts up to and
    // including 40, yellow up to and including 70.
    const Case cases[] = {
        {3.f, 13.32f, green, 20.f, 0.666f},    {40.f, 177.6f, green, 177.6f, 1.f},
        {41.f, 182.04f, yellow, 182.04f, 1.f}, {70.f, 310.8f, yellow, 310.8f, 1.f},
        {71.f, 315.24f, red, 315.24f, 1.f},    {100.f, 444.f, red, 444.f, 1.f},
    };
    for (const Case& c : cases) {
        heat(c.heat);
        m_scene->updateHeatBar();
        EXPECT_NEAR(m_scene->getHeatFill()->getContentSize().height, c.fill, 1e-3) << c.heat;
        EXPECT_EQ(m_scene->getHeatFill()->getColor(), c.colour) << c.heat;
        EXPECT_NEAR(m_scene->getHeatCover()->getContentSize().height, c.cover, 1e-3) << c.heat;
        EXPECT_NEAR(m_scene->getHeatCover()->getScaleY(), c.coverScaleY, 1e-3) << c.heat;
    }
}

TEST_F(HudTest, TheCooldownButtonSlidesInOnceTheGunIsHalfOverheated) {
    ASSERT_NE(startFirstBattle(), nullptr);
    engine::Sprite* cooldown = m_scene->getHudButton(GameScene::BTN_COOLDOWN);
    EXPECT_FALSE(cooldown->isVisible());
    // The resting place. Showing the button moves it 50 to the right, from 10 to 60.
    EXPECT_TRUE(near(cooldown->getPosition(), engine::Vec2(10.f, 200.f), 0.05f));
    heat(50.f);
    m_scene->updateHeatBar();
    EXPECT_FALSE(cooldown->isVisible()) << "half is not above half";
    heat(60.f);
    // Repeated updates, as after several shots, must start a single slide. Five of them would end
    // at 10 + 5 x 50 = 260.
    for (int shot = 0; shot < 5; ++shot) {
        m_scene->updateHeatBar();
        waitSeconds(0.2f);
    }
    waitSeconds(0.5f);
    EXPECT_TRUE(cooldown->isVisible());
    EXPECT_TRUE(near(cooldown->getPosition(), engine::Vec2(60.f, 200.f), 0.05f)) << "one slide of 50";
}

// ---- hit points ----

TEST_F(HudTest, TheHeartBeatsFromExactlyAFifthOfTheHitPoints) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Shooter* shooter = GameData::getShooter();
    // With a total of 100, hit points and percent are the same number, and the fifth is exactly
    // 20.
    ASSERT_FLOAT_EQ(shooter->getTotalHp(), 100.f);
    shooter->setHp(21.f);
    m_scene->updateHpBar();
    EXPECT_FALSE(heartBeats());
    EXPECT_FLOAT_EQ(m_scene->getHpBar()->getPercent(), 21.f);
    // The limit itself counts as low; 21 above did not.
    shooter->setHp(20.f);
    m_scene->updateHpBar();
    EXPECT_TRUE(heartBeats());
    // Healing above the limit also calls off the heartbeat that was waiting.
    shooter->setHp(60.f);
    m_scene->updateHpBar();
    EXPECT_FALSE(heartBeats());
}

TEST_F(HudTest, TheFirstAidStepComesAtTwoFifthsWithKitsLeftOnce) {
    struct Case {
        float hp;
        int kits;
        bool learnt;
        bool step;
    };
    // Two fifths of 100 is 40, and 40 itself opens the step. The other rows each spoil one
    // condition: too much health, no kit, lesson learnt, or no health left.
    const Case cases[] = {
        {40.f, 1, false, true}, {41.f, 1, false, false}, {40.f, 0, false, false},
        {40.f, 1, true, false}, {0.f, 1, false, false},  // a dead player is offered a revival instead
    };
    for (const Case& c : cases) {
        // The learnt row relies on finishGuideAid() at the end of the pass before it; the others
        // have the lesson reset here, before the battle starts.
        if (!c.learnt) learnAgain({SaveKeys::GUIDE_AID});
        ASSERT_NE(startFirstBattle(), nullptr);
        // addAid() takes a difference, so this sets the count: with 3 kits held and 1 wanted it
        // adds -2.
        Player::addAid(c.kits - Player::getAidCount());
        GameData::getShooter()->setHp(c.hp);
        m_scene->updateHpBar();
        GameGuideLayer* host = m_scene->getGuideHost();
        EXPECT_EQ(host != nullptr, c.step) << c.hp << " " << c.kits << " " << c.learnt;
        if (host && c.step) {
            EXPECT_EQ(host->getCurrentGuideLayer()->getGuideType(), GGT_AID);
            EXPECT_EQ(GameData::getGameState(), GAME_STATE_GUIDE);
            // A second update at the same health must find the step already open and keep the same
            // host.
            m_scene->updateHpBar();
            EXPECT_EQ(m_scene->getGuideHost(), host) << "one step, not one a hit";
        }
        leaveBattle();
        Player::finishGuideAid();
    }
}

// ---- ammunition ----

TEST_F(HudTest, AnEmptyGunMakesTheBuyButtonPulseUnlessAmmunitionIsUnlimited) {
    for (bool unlimited : {false, true}) {
        ASSERT_NE(startFirstBattle(), nullptr);
        // Switched on before updateAmmo(), which decides whether the button pulses.
        if (unlimited) GameData::enableBuffer(BUF_UNLIMITED_AMMO);
        engine::Sprite* buy = m_scene->getHudButton(GameScene::BTN_BUY_CLIP);
        gun()->setBulletInMagazineCount(0);
        // Both the magazine and the reserve must be empty for the pulse. Seven rounds in reserve
        // end it further down although the magazine stays at 0.
        gun()->setBulletCount(0, false);
        m_scene->updateAmmo();
        EXPECT_EQ(m_scene->getMagazineLabel()->getString(), "00");
        EXPECT_EQ(m_scene->getReserveLabel()->getString(), "/ 000");
        // The pulse needs some time to grow the button past its normal size.
        waitSeconds(0.3f);
        EXPECT_EQ(buy->numberOfRunningActions() > 0, !unlimited) << unlimited;
        EXPECT_EQ(buy->getScale() > 1.f, !unlimited) << unlimited;
        gun()->setBulletCount(7, false);
        m_scene->updateAmmo();
        // Stopping the pulse must also put the scale back to 1, or the button would stay at
        // whatever size it had reached.
        EXPECT_EQ(buy->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(buy->getScale(), 1.f);
        // The buff is held by GameData and not by the scene, so leaving the battle is not relied
        // on to end it.
        GameData::disableBuffer(BUF_UNLIMITED_AMMO);
        leaveBattle();
    }
}

TEST_F(HudTest, TheReloadRingFillsWithTheReload) {
    ASSERT_NE(startFirstBattle(), nullptr);
    // A magazine that is not full gives the reload something to do.
    gun()->setBulletInMagazineCount(1);
    m_scene->getCurrentGun()->reload();
    const float reload = gun()->getReloadTime();
    // Guards the timing below: half of a very short reload would be too coarse to measure by
    // frames.
    ASSERT_GT(reload, 0.3f);
    waitSeconds(reload / 2.f);
    int bright = 0;
    for (int k = 0; k < GameScene::RELOAD_PIPS; ++k) {
        EXPECT_TRUE(m_scene->getReloadPip(k)->isVisible());
        if (m_scene->getReloadPip(k)->getOpacity() == 255) ++bright;
    }
    // Half of the reload time lights about ten pips. One either way is allowed, as time advances
    // in whole frames.
    EXPECT_NEAR(bright, 10, 1);
    EXPECT_FALSE(m_scene->getCurrentGun()->getDot()->isVisible());
    // One and a half reload times have passed by now, so the ring must be gone and the aiming dot
    // back.
    waitSeconds(reload);
    EXPECT_FALSE(m_scene->getReloadPip(0)->isVisible());
    EXPECT_TRUE(m_scene->getCurrentGun()->getDot()->isVisible());
}

// ---- mission progress ----

TEST_F(HudTest, ARescueOfOneHundredTwentyCountsDownByVoiceAndMovesTheIcon) {
    // Stage 4 at level 80: 10 x 4 + 80 kills.
    auto mission = engine::RefPtr<BaseMission>::adopt(new RescueMission(80, 1, ST_COUNTRY_NIGHT, 0, 1, 4));
    // The kills counted below depend on this total, so a different one stops the test here.
    ASSERT_EQ(mission->getProcessTotal(), 120);
    GameData::setCurrentMission(mission.get());
    ASSERT_NE(startBattle(), nullptr);
    EXPECT_EQ(m_scene->getRescueTotalLabel()->getString(), "/ 120");
    const float iconX = m_scene->getMissionIcon()->getPositionX();
    EXPECT_NEAR(iconX, 512.f - 51.f, 0.01f);
    // Up to 99 the number has at most two digits and the icon stays where it is. The third digit,
    // at 100, pushes it 14 to the left.
    for (int kill = 1; kill <= 99; ++kill)
        mission->onKill(nullptr);
    EXPECT_NEAR(m_scene->getMissionIcon()->getPositionX(), iconX, 0.01f);
    mission->onKill(nullptr);
    EXPECT_EQ(m_scene->getProgressLabel()->getString(), "100");
    EXPECT_NEAR(m_scene->getMissionIcon()->getPositionX(), iconX - 14.f, 0.01f);
    // Brings the count to 109, leaving 11 to go, one kill before the spoken countdown begins.
    for (int kill = 101; kill <= 109; ++kill)
        mission->onKill(nullptr);
    waitSeconds(0.5f);
    // The first pass makes kill 110 with 10 left, the last one kill 119 with 1 left, so the
    // mission is not completed inside the loop.
    for (int left = 10; left >= 1; --left) {
        // The voices for 1 to 10 follow one another in the sound list, so 10 left is SND_COUNT_1 +
        // 9.
        const std::string voice = SoundPlayer::SOUND_FILES[SND_COUNT_1 + left - 1];
        EXPECT_EQ(playsOf(voice), 0) << left;
        mission->onKill(nullptr);
        // The voice is given 0.4 s to start before it is counted.
        waitSeconds(0.4f);
        EXPECT_EQ(playsOf(voice), 1) << left;
    }
}

TEST_F(HudTest, ASurviveMissionShowsTheTimeLeftInMinutesAndSeconds) {
    auto mission = engine::RefPtr<BaseMission>::adopt(new SurviveMission(3, 1, ST_COUNTRY_NIGHT, 0, 1, 2));
    GameData::setCurrentMission(mission.get());
    ASSERT_NE(startBattle(), nullptr);
    // Taken from the mission after the start, so time that has already run off is included.
    const int left = mission->getProcessTotal() - mission->getProcessComplete();
    char expected[16];
    // For example, 125 seconds left reads 02:05.
    std::snprintf(expected, sizeof expected, "%02d:%02d", left / 60, left % 60);
    EXPECT_EQ(m_scene->getProgressLabel()->getString(), expected);
    EXPECT_EQ(m_scene->getRescueTotalLabel(), nullptr);
}

// ---- layout ----

TEST_F(HudTest, TheSevenButtonsStandAtTheirPlacesOnBothScreens) {
    // Indexed by button tag, like the two tables of fractions below, so the rows must stay in tag
    // order.
    const engine::Vec2 design[] = {{65.f, 580.f}, {965.f, 409.f}, {965.f, 305.f}, {600.f, 38.f},
                                   {95.f, 446.f}, {985.f, 180.f}, {10.f, 200.f}};
    const float fx[] = {0.063477f, 0.942383f, 0.942383f, 0.585938f, 0.092773f, 0.961914f, 0.009765625f};
    const float fy[] = {0.944625f, 0.666124f, 0.496743f, 0.061889f, 0.726384f, 0.29316f, 0.3257329f};
    for (const engine::Size frame : {engine::Size(1024.f, 614.f), engine::Size(2048.f, 1228.f)}) {
        // The window is set before the battle starts, because the scene lays its buttons out for
        // the size it finds then.
        useWindow(frame.width, frame.height);
        ASSERT_NE(startFirstBattle(), nullptr);
        const engine::Size& window = m_scene->getWindowSize();
        for (int tag = 0; tag < GameScene::HUD_BUTTON_COUNT; ++tag) {
            engine::Sprite* button = m_scene->getHudButton(tag);
            ASSERT_NE(button, nullptr) << tag;
            EXPECT_EQ(button->getTag(), tag);
            // For the first button on the small window this is 1024 x 0.063477 = 65 and 614 x
            // 0.944625 = 580, the first entry of the design table.
            const engine::Vec2 expected(window.width * fx[tag], window.height * fy[tag]);
            EXPECT_TRUE(near(button->getPosition(), expected, 0.05f)) << frame.width << " " << tag;
            if (window.width == 1024.f && window.height == 614.f)
                EXPECT_TRUE(near(button->getPosition(), design[tag], 0.6f)) << tag;
        }
        // Hidden buttons still exist and have their place; the loop above has checked this one's
        // position too.
        EXPECT_FALSE(m_scene->getHudButton(GameScene::BTN_SWITCH)->isVisible()) << "no second gun";
        EXPECT_NE(m_scene->getGreyedClip(), nullptr);
        EXPECT_FALSE(m_scene->getGreyedClip()->isVisible());
        EXPECT_EQ(m_scene->getDyingFrame()->getOpacity(), 0);
        EXPECT_EQ(m_scene->getDyingFrame()->getParent(), m_scene);
        leaveBattle();
    }
}

TEST_F(HudTest, AVsBattleHasTheOpponentsBarsAClockAndNoPauseButtonOnScreen) {
    // Makes the coming battle a versus one, so it must precede startBattle().
    GameData::initBattleMission();
    ASSERT_NE(startBattle(), nullptr);
    engine::Sprite* pause = m_scene->getHudButton(GameScene::BTN_PAUSE);
    // The button is moved a hundred screens away, -100 x 1024 and -100 x 614, and not left out, so
    // getHudButton() still returns a node.
    EXPECT_TRUE(near(pause->getPosition(), engine::Vec2(-102400.f, -61400.f), 1.f));
    // In a versus battle the switch button sits 30 lower than in a mission, at 416 instead of 446.
    EXPECT_TRUE(
        near(m_scene->getHudButton(GameScene::BTN_SWITCH)->getPosition(), engine::Vec2(95.f, 416.f), 0.6f));
    EXPECT_EQ(m_scene->getGreyedClip(), nullptr);
    EXPECT_NE(m_scene->getOpponentHpBar(), nullptr);
    EXPECT_NE(m_scene->getOpponentArmourBar(), nullptr);
    EXPECT_EQ(m_scene->getMissionIcon(), nullptr);
    EXPECT_EQ(m_scene->getBossBar(), nullptr);
    EXPECT_EQ(m_scene->getProgressLabel()->getString(), "00:00");
    EXPECT_FLOAT_EQ(m_scene->getHeatBackground()->getContentSize().height, 240.f);
    // A tap where the pause button stands on a mission's screen does not pause.
    tapAt(1, engine::Vec2(65.f, 580.f));
    EXPECT_FALSE(m_scene->isVSPauseShown());
}

// ---- touches ----

TEST_F(HudTest, OneFingerFiresWhileAnotherAims) {
    ASSERT_NE(startFirstBattle(), nullptr);
    GameGun* held = m_scene->getCurrentGun();
    // Finger 1 stays down on the trigger until the end of the test, so any stop in between would
    // come from the other finger.
    touchBegin(1, engine::Vec2(900.f, 100.f));
    ASSERT_TRUE(held->isFiring());
    engine::Node* world = m_scene->getWorldNode();
    // Kept by value, since the world node itself moves as soon as the second finger drags.
    const engine::Vec2 before = world->getPosition();
    touchBegin(2, engine::Vec2(300.f, 300.f));
    touchMove(2, engine::Vec2(310.f, 305.f));
    touchMove(2, engine::Vec2(320.f, 310.f));
    EXPECT_FALSE(near(world->getPosition(), before)) << "the second finger aims";
    EXPECT_TRUE(held->isFiring()) << "while the first fires";
    // Lifting the aiming finger must not be taken for a release of the trigger.
    touchEnd(2);
    EXPECT_TRUE(held->isFiring());
    touchEnd(1);
    EXPECT_FALSE(held->isFiring());
}

TEST_F(HudTest, AButtonActsWhenReleasedInsideItsUnpressedRectangleOnly) {
    ASSERT_NE(startFirstBattle(), nullptr);
    engine::Sprite* pause = m_scene->getHudButton(GameScene::BTN_PAUSE);
    // (15, 530) to (115, 630): a release near the corner lies outside the pressed picture.
    touchBegin(1, engine::Vec2(65.f, 580.f));
    EXPECT_FLOAT_EQ(pause->getScale(), GameScene::PRESSED_SCALE);
    EXPECT_EQ(m_scene->getPressedButton(), GameScene::BTN_PAUSE);
    // The point is 2 inside the corner at (15, 530). The release test uses the full-size
    // rectangle, so shrinking the picture does not make the button harder to hit.
    touchMove(1, engine::Vec2(17.f, 532.f));
    EXPECT_TRUE(near(m_scene->getWorldNode()->getPosition(), engine::Vec2(-1024.f, -333.f)))
        << "a press never pans";
    touchEnd(1);
    EXPECT_FLOAT_EQ(pause->getScale(), 1.f);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    EXPECT_EQ(playsOf("Audio/click.ogg"), 1);
    // The game is resumed so that the second half starts from a running battle.
    back();

    // Slid off before the release: nothing, and the size comes back.
    touchBegin(2, engine::Vec2(65.f, 580.f));
    touchMove(2, engine::Vec2(300.f, 300.f));
    touchEnd(2);
    EXPECT_FLOAT_EQ(pause->getScale(), 1.f);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    // -1 means that no button is held.
    EXPECT_EQ(m_scene->getPressedButton(), -1);
}

TEST_F(HudTest, AHiddenCooldownButtonIsNotThereButAHiddenSwitchButtonIs) {
    ASSERT_NE(startFirstBattle(), nullptr);
    const int cash = Player::getCoins();
    // The cooldown button's place, the heat bar's top.
    touchBegin(1, centreOf(GameScene::BTN_COOLDOWN));
    // An invisible cooldown button does not take the touch, so the press is free to go elsewhere
    // and no coins are spent.
    EXPECT_NE(m_scene->getPressedButton(), GameScene::BTN_COOLDOWN);
    touchEnd(1);
    EXPECT_EQ(Player::getCoins(), cash);

    GameGun* before = m_scene->getCurrentGun();
    touchBegin(2, centreOf(GameScene::BTN_SWITCH));
    // The switch button takes the press even while hidden. Its action then finds no second gun and
    // keeps the current one.
    EXPECT_EQ(m_scene->getPressedButton(), GameScene::BTN_SWITCH);
    touchEnd(2);
    EXPECT_EQ(m_scene->getCurrentGun(), before) << "no second gun to switch to";
}

TEST_F(HudTest, OnlyThePauseButtonClicks) {
    ASSERT_NE(startFirstBattle(), nullptr);
    // These buttons act without the click sound; the pause button's click is checked in the
    // release test above.
    for (int tag : {GameScene::BTN_AID, GameScene::BTN_GRENADE, GameScene::BTN_RELOAD, GameScene::BTN_SWITCH})
        tapAt(3, centreOf(tag));
    EXPECT_EQ(playsOf("Audio/click.ogg"), 0);
}

// The dim covers over the battle span the window: a tap far from the window's origin lands on the
// pause cover, which holds it (only its resume button resumes), not on the battle below.
TEST_F(HudTest, ThePauseAndPurchaseCoversSpanTheWindow) {
    ASSERT_NE(startFirstBattle(), nullptr);
    // Compares the cover's two opposite corners in world space with the 1024 by 614 window,
    // allowing half a pixel, so anchor and scale are taken into account.
    const auto spansTheWindow = [](const engine::Node* cover) {
        const engine::Size& size = cover->getContentSize();
        const engine::Vec2 low = cover->convertToWorldSpace(engine::Vec2(0.f, 0.f));
        const engine::Vec2 high = cover->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return low.x <= 0.5f && low.y <= 0.5f && high.x >= 1023.5f && high.y >= 613.5f;
    };
    tapAt(1, centreOf(GameScene::BTN_PAUSE));
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    ASSERT_NE(m_scene->getPauseLayer(), nullptr);
    EXPECT_TRUE(spansTheWindow(m_scene->getPauseLayer()));
    // Close to the corner opposite the origin, where a cover that is too small or misplaced would
    // let the tap through.
    tapAt(2, engine::Vec2(1000.f, 600.f));
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    tapNode(2, m_scene->getPauseLayer()->getResumeButton());
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);

    // Without kits the aid button offers a purchase, which is how the second cover is brought up.
    Player::addAid(-Player::getAidCount());
    m_scene->onBtnAid(nullptr);
    const GameBuyLayer* buy = nullptr;
    // The scene is searched by type among its direct children to find the purchase layer.
    for (engine::Node* child : m_scene->getChildren())
        if (auto* found = dynamic_cast<GameBuyLayer*>(child)) buy = found;
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(spansTheWindow(buy));
}

}  // namespace
