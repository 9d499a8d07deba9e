/*
 * Plays the battle scene's overlays through real battles: pause, revival, purchase, VS result,
 * level-up reward, recommendation and trial offer. A typical test starts a battle, brings up one
 * layer by a tap, a death or a direct call on the scene, acts on its buttons, then checks the
 * profile, the game state and the menu that follows. Store purchases are recorded by the Java
 * double, and the test itself gives the store's answer through IAPManager. Profile values that a
 * layer reads when it opens must be set before that point.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BattleSceneTest.h"
#include "battle/BaseZombie.h"
#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/overlay/BattleResult.h"
#include "battle/overlay/GamePauseLayer.h"
#include "battle/overlay/GameRecommendLayer.h"
#include "battle/overlay/GameRevivalLayer.h"
#include "battle/overlay/GameRewardLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/overlay/VsCreditPlan.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/GZipStream.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SwitchButton.h"
#include "gun/UIGun.h"
#include "menu/GiftSuperLayer.h"
#include "menu/UIScene.h"
#include "net/IAPManager.h"
#include "vs/BasicReport.h"
#include "vs/EventType.h"
#include "vs/ReportDriver.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"
#include "vs/SingleReport.h"

namespace {

// Adds the helpers shared by the overlay tests. IAPManager is a singleton, so purchases started by
// one test are forgotten in SetUp before the next one begins.
class OverlayTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        IAPManager::getInstance()->forgetStartedPurchases();
    }
    template <class T>
    T* childOf() const {
        // Looks at direct children only and returns the first match, or null; the tests use null
        // to prove that a popup has closed.
        for (engine::Node* child : m_scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static void own(int gun, bool owned, MemoryJavaSide& java) {
        char key[48];
        std::snprintf(key, sizeof key, SaveKeys::GUN_UNLOCKED_N, gun);
        java.values[key] = platform::JavaValue(owned);
    }
    // The player levels up to `level` (the experience each level needs).
    static void levelUpTo(int level) {
        // Each pass grants just the experience still missing for the next level. The level is
        // never lowered: a player already at or above the target stays as is.
        while (Player::getLevel() < level)
            Player::changeExp(Player::getLevelExp() - Player::getExp());
    }
    // The code of the menu the director runs or goes to next, or -100 when it is not the menu.
    static int menuCode() {
        engine::Director* director = engine::Director::getInstance();
        // The next scene is tried first, because a change of scene may still be waiting while the
        // battle is the one running.
        auto* menu = dynamic_cast<UIScene*>(director->getNextScene());
        if (!menu) menu = dynamic_cast<UIScene*>(director->getRunningScene());
        return menu ? menu->getCode() : -100;
    }
};

// ---- pause ----

TEST_F(OverlayTest, ThePauseSliderGoesToItsEndsOnATapAndStopsShortOfThemOnADrag) {
    ASSERT_NE(startFirstBattle(), nullptr);
    back();
    frame();
    GamePauseLayer* pause = m_scene->getPauseLayer();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->getParent(), nullptr);
    const engine::Rect bar = pause->getSliderBar()->boundingBox();
    // The bar's box is in the content node's coordinates while touches are given in world
    // coordinates, so each point is converted, at the bar's mid-height.
    const auto at = [&](float x) {
        return pause->getContentNode()->convertToWorldSpace(engine::Vec2(x, bar.getMidY()));
    };
    const float middle = bar.getMidX();

    struct Case {
        const char* name;
        float from;
        float to;  // moved to before the lift; the same as `from` for a tap, which does not move
        float sensitivity;
    };
    // The scale runs from 0.5 to 3.0 over 180 steps. A tap near an end snaps to that end, while a
    // drag is held between steps 16 and 164, however far past the bar it goes: 0.5 + 16 / 180 x
    // 2.5 = 0.722 and 0.5 + 164 / 180 x 2.5 = 2.778.
    const Case cases[] = {
        {"tap at the far left", bar.getMinX() + 5.f, bar.getMinX() + 5.f, 0.5f},
        {"tap at the far right", bar.getMaxX() - 1.f, bar.getMaxX() - 1.f, 3.0f},
        {"drag past the left", middle, bar.getMinX() - 100.f, 0.5f + 16.f / 180.f * 2.5f},
        {"drag past the right", middle, bar.getMaxX() + 100.f, 0.5f + 164.f / 180.f * 2.5f},
    };
    for (const Case& c : cases) {
        touchBegin(1, at(c.from));
        // A tap must send no move at all, since the move is what turns a touch into a drag.
        if (c.to != c.from) touchMove(1, at(c.to));
        touchEnd(1);
        EXPECT_NEAR(Player::getSensitivity(), c.sensitivity, 1e-3f) << c.name;
    }
    EXPECT_NEAR(0.5f + 16.f / 180.f * 2.5f, 0.722f, 1e-3f);

    // A touch that starts above the track and moves onto it changes nothing.
    const float stored = Player::getSensitivity();
    const float storedX = pause->getIndicator()->getPositionX();
    // Starts 80 units above the track and ends on it; where the touch began decides whether it
    // counts.
    touchBegin(2, at(middle) + engine::Vec2(0.f, 80.f));
    touchMove(2, at(bar.getMinX() + 30.f));
    touchEnd(2);
    EXPECT_FLOAT_EQ(Player::getSensitivity(), stored);
    EXPECT_FLOAT_EQ(pause->getIndicator()->getPositionX(), storedX);

    // A cancelled drag puts the indicator back on the stored value.
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(3));
    touch->setStartInfo(at(middle), at(middle));
    ASSERT_TRUE(pause->onTouchBegan(touch.get()));
    touch->setTouchInfo(at(bar.getMinX() + 40.f), at(bar.getMinX() + 40.f));
    pause->onTouchMoved(touch.get());
    // Proves that the drag did move the indicator; otherwise the return checked below would pass
    // without any work done.
    EXPECT_NE(pause->getIndicator()->getPositionX(), storedX);
    pause->onTouchCancelled(touch.get());
    EXPECT_FLOAT_EQ(pause->getIndicator()->getPositionX(), storedX);
    EXPECT_FLOAT_EQ(Player::getSensitivity(), stored);
}

TEST_F(OverlayTest, ThePauseSwitchesFollowTheProfile) {
    // Both flags are set before the pause layer opens, to opposite values, so that a mix-up of the
    // two switches would show.
    Player::setMusicEnabled(false);
    Player::setSoundEnabled(true);
    ASSERT_NE(startFirstBattle(), nullptr);
    back();
    frame();
    GamePauseLayer* pause = m_scene->getPauseLayer();
    EXPECT_TRUE(pause->getMusicSwitch()->getSelected()) << "selected: music off";
    EXPECT_FALSE(pause->getSoundSwitch()->getSelected());
    // One tap has to change the stored setting and the switch together, and in opposite senses:
    // music on means the switch is not selected.
    tapNode(1, pause->getMusicSwitch());
    EXPECT_TRUE(Player::isMusicEnabled());
    EXPECT_FALSE(pause->getMusicSwitch()->getSelected());
    tapNode(1, pause->getSoundSwitch());
    EXPECT_FALSE(Player::isSoundEnabled());
    EXPECT_TRUE(pause->getSoundSwitch()->getSelected());
}

TEST_F(OverlayTest, QuitOnThePauseOverlayLeavesThroughTheResultForTheHub) {
    ASSERT_NE(startFirstBattle(), nullptr);
    back();
    frame();
    tapNode(1, m_scene->getPauseLayer()->getQuitButton());
    EXPECT_TRUE(GameData::isExit());
    auto* result = dynamic_cast<MissionComplete*>(m_scene->getResultLayer());
    ASSERT_NE(result, nullptr);
    // A tap on the result, away from any particular button, is enough to leave it.
    tapAt(1, engine::Vec2(500.f, 300.f));
    // Code -1 is the plain hub, with no gun chosen.
    EXPECT_EQ(menuCode(), -1);
}

// ---- revival ----

TEST_F(OverlayTest, ARevivalBoughtInTheStoreRestoresTheBattleAndThreeAreTheMost) {
    m_java->storeReachable = true;
    ASSERT_NE(startFirstBattle(), nullptr);
    // Each pass is a full round of death, offer, purchase and recovery. The list of purchases is
    // not cleared in between, so its size must equal the number of the round.
    for (int revival = 1; revival <= Player::REVIVE_MAX_COUNT; ++revival) {
        // Read before the death, because the revival also hands out one aid and one grenade.
        const int aids = Player::getAidCount(), grenades = Player::getGrenadeCount();
        die();
        GameRevivalLayer* offer = m_scene->getRevivalLayer();
        ASSERT_NE(offer, nullptr) << revival;
        frame();
        tapNode(1, offer->getReviveButton());
        EXPECT_EQ(m_scene->getRevivalLayer(), nullptr);
        ASSERT_EQ(m_java->purchases.size(), static_cast<std::size_t>(revival));
        EXPECT_EQ(m_java->purchases.back(), "revival_1");
        // The battle waits for the store's answer; Back does nothing meanwhile.
        frame();
        back();
        // Until the answer comes the battle stays over but is not yet lost: no cover means that
        // the result has not started.
        EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
        EXPECT_EQ(m_scene->getResultCover(), nullptr);

        // Plays the part of the store's successful answer; the battle is checked as restored after
        // the next frame.
        IAPManager::getInstance()->onBuy("revival_1");
        frame();
        Shooter* shooter = GameData::getShooter();
        EXPECT_FLOAT_EQ(shooter->getHp(), shooter->getTotalHp()) << revival;
        EXPECT_EQ(Player::getAidCount(), aids + 1);
        EXPECT_EQ(Player::getGrenadeCount(), grenades + 1);
        EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
        EXPECT_FALSE(GameData::getZombieDriver()->isPaused());
        EXPECT_EQ(m_scene->getReviveCount(), revival);
    }
    // With the limit used up, a death goes straight to the result cover.
    die();
    EXPECT_EQ(m_scene->getRevivalLayer(), nullptr) << "no fourth offer";
    EXPECT_NE(m_scene->getResultCover(), nullptr);
}

TEST_F(OverlayTest, ACancelledOrUnreachableStoreGoesOnAsTheCloseButtonDoes) {
    // Two ways for a purchase to fail: the store answers with a cancel, or it cannot be reached
    // and no answer is sent by the test. Both must end in the same lost result.
    for (const bool reachable : {true, false}) {
        m_java->storeReachable = reachable;
        ASSERT_NE(startFirstBattle(), nullptr);
        die();
        ASSERT_NE(m_scene->getRevivalLayer(), nullptr);
        frame();
        tapNode(1, m_scene->getRevivalLayer()->getReviveButton());
        // Even with the store out of reach, nothing may happen within the tap itself; the cover is
        // expected only after the next frame.
        EXPECT_EQ(m_scene->getResultCover(), nullptr) << reachable;
        if (reachable) IAPManager::getInstance()->cancelBuy("revival_1");
        frame();
        EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER) << reachable;
        EXPECT_NE(m_scene->getResultCover(), nullptr) << reachable;
        EXPECT_EQ(m_scene->getReviveCount(), 0);
        // The cover comes first and the result layer later, so the test runs the scene for up to 3
        // seconds until it appears.
        ASSERT_TRUE(runUntil([&] { return m_scene->getResultLayer() != nullptr; }, 3.f)) << reachable;
        auto* result = dynamic_cast<MissionComplete*>(m_scene->getResultLayer());
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->isWon());
        // The second pass starts a new battle, so this one is left and its purchase forgotten
        // first.
        leaveBattle();
        IAPManager::getInstance()->forgetStartedPurchases();
    }
}

// ---- purchase ----

TEST_F(OverlayTest, ShortOfDiamondsThePurchaseAsksTheStoreAtTheOpeningAndAtEachTap) {
    m_java->storeReachable = true;
    ASSERT_NE(startFirstBattle(), nullptr);
    // setCoin sets the amount that getDiamonds returns, as the check at the end shows; getCoins,
    // used in other tests, returns the cash.
    Player::setCoin(159);
    // Adding the negative count empties the stock, so the aid button opens the purchase instead of
    // using an aid.
    Player::addAid(-Player::getAidCount());
    m_scene->onBtnAid(nullptr);
    GameBuyLayer* buy = childOf<GameBuyLayer>();
    ASSERT_NE(buy, nullptr);
    // The popup has asked the store once merely by opening. Two taps add one request each, which
    // makes the 3 expected below.
    EXPECT_EQ(m_java->purchases, std::vector<std::string>{"diamond_300_1"});
    frame();
    tapNode(1, buy->getBuyButton());
    tapNode(1, buy->getBuyButton());
    EXPECT_EQ(m_java->purchases.size(), 3u);
    EXPECT_EQ(childOf<GameBuyLayer>(), buy) << "the popup stays";
    EXPECT_EQ(Player::getDiamonds(), 159);
    EXPECT_EQ(Player::getAidCount(), 0);
}

TEST_F(OverlayTest, ATapBuysThreeGrenadesAndThrowsOne) {
    m_java->storeReachable = true;
    ASSERT_NE(startFirstBattle(), nullptr);
    // Exactly the price: the purchase leaves 0 diamonds. Three grenades are added to an empty
    // stock and one is thrown at once, so 2 remain.
    Player::setCoin(100);
    Player::addGrenade(-Player::getGrenadeCount());
    m_scene->onGrenade(nullptr);
    GameBuyLayer* buy = childOf<GameBuyLayer>();
    ASSERT_NE(buy, nullptr);
    // With enough diamonds, opening the popup must not ask the store.
    EXPECT_TRUE(m_java->purchases.empty());
    frame();
    tapNode(1, buy->getBuyButton());
    EXPECT_EQ(Player::getDiamonds(), 0);
    EXPECT_EQ(Player::getGrenadeCount(), 2);
    EXPECT_EQ(m_scene->getGranadeUsedCount(), 1);
    EXPECT_EQ(m_scene->getBoughtItems(), std::vector<std::string>{"1002"});
    EXPECT_EQ(childOf<GameBuyLayer>(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(GameData::getZombieDriver()->isPaused());
}

TEST_F(OverlayTest, BackClosesThePurchaseAndTheBattleRunsOn) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Player::addGrenade(-Player::getGrenadeCount());
    m_scene->onGrenade(nullptr);
    ASSERT_NE(childOf<GameBuyLayer>(), nullptr);
    frame();
    // Closing must also undo the pause the popup caused, so both the game state and the zombie
    // driver are checked.
    back();
    EXPECT_EQ(childOf<GameBuyLayer>(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(GameData::getZombieDriver()->isPaused());
}

// ---- VS result ----

// The opponent's report, downloaded before the battle: it survived `seconds`, and its last event
// lies far ahead, so its replay runs on past the player's death.
void downloadReport(const std::string& folder, int seconds) {
    // Writes the report as the gzip file that the report manager looks for under its download
    // name. The fatal asserts return from this helper alone, not from the test that called it.
    SingleReport header;
    header.version = SingleReport::REPORT_VERSION;
    header.battleTime = static_cast<int16_t>(seconds);
    header.guns[0] = {GUN_M4, 1, 12, 40};
    auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
    report->getHeader() = header;
    // One event lies at time 0 and one at 600000; the second keeps the replay going long after the
    // player has died.
    report->addStamp(ReportStamp::make(0, EVT_CHANGE_HP, 1000, 300, 100), 0, false);
    report->addStamp(ReportStamp::make(600000, EVT_SHOOT, 1000, 300, 0), 0, false);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(report->genBinary(bytes));
    auto stream = GZipStream::open(folder + ReportManager::DOWNLOAD_FILE, GZM_WRITE, BBO_BIG_ENDIAN);
    ASSERT_TRUE(stream);
    ASSERT_TRUE(stream->writeBytes(bytes.data(), static_cast<unsigned>(bytes.size())));
    // Closing is checked too, because a gzip stream is complete only once its end has been
    // written.
    ASSERT_TRUE(stream->close());
}

// Dead at once against an opponent who lasted no longer: a tie, which wins; the opponent's time
// shows once its replay is over.
TEST_F(OverlayTest, AVsTieWinsAndTheOpponentsTimeWaitsForTheReplay) {
    // The file must exist before the battle starts, since the replay driver is built from it. An
    // opponent's time of 0 makes the immediate death a tie.
    downloadReport(engine::FileUtils::getInstance()->getWritablePath(), 0);
    Player::setVipLevel(0);
    GameData::initBattleMission();
    ASSERT_NE(startBattle(), nullptr);
    ReportDriver* replay = GameScene::getReportDriver();
    ASSERT_NE(replay, nullptr);
    // Both events arrived, so the file was found and read back in full.
    ASSERT_EQ(replay->getEventCount(), 2u);
    const int diamonds = Player::getDiamonds();
    const int rankExp = Player::getBattleExp();
    die();
    ASSERT_TRUE(runUntil([&] { return m_scene->getBattleResult() != nullptr; }, 3.f));
    BattleResult* result = m_scene->getBattleResult();
    EXPECT_TRUE(BattleResult::getIsWin());
    EXPECT_EQ(result->getOwnTime()->getString(), "00:00");
    EXPECT_EQ(Player::getDiamonds(), diamonds + 1);
    EXPECT_EQ(Player::getBattleExp(), rankExp + VsCreditPlan::WON_RANK_EXP);
    // Guards the next check: the unknown time is right only while the replay still runs.
    ASSERT_FALSE(replay->isReportOver());
    EXPECT_EQ(result->getOpponentTime()->getString(), BattleResult::UNKNOWN_TIME);
    // Stops the replay by hand, as its last event is too far off to wait for; showReportTime then
    // replaces the placeholder with the time from the report's header.
    replay->pause();
    m_scene->showReportTime();
    EXPECT_EQ(result->getOpponentTime()->getString(), "00:00");
}

// ---- level-up reward ----

TEST_F(OverlayTest, TheLevelUpRewardPaysAndShowsWhatTheShippedTuningUnlocks) {
    struct Case {
        const char* name;
        int level;
        bool gunTwoOwned;
        int cash;
        int diamonds;
        int gun;   // shown, 0: none
        int buff;  // -1: none
        const char* button;
        int code;
    };
    // Code 1 is gun 2 counted from 0, reached by "View". Once gun 2 is owned, the same level shows
    // no gun, the button reads "OK" and leads to the hub at -1. Levels must not fall from row to
    // row, because levelUpTo can only raise them.
    const Case cases[] = {
        {"level 2", 2, false, 1000, 4, 2, 3, "View", 1},
        {"level 2, gun 2 owned", 2, true, 1000, 4, 0, 3, "OK", -1},
        {"level 3", 3, false, 1000, 4, 0, 4, "OK", -1},
        {"level 7", 7, false, 2000, 10, 0, -1, "OK", -1},
    };
    for (const Case& c : cases) {
        // Written to the store before the battle begins, and in both senses, so that no row
        // inherits the ownership set by the one before.
        own(2, c.gunTwoOwned, *m_java);
        ASSERT_NE(startFirstBattle(), nullptr);
        levelUpTo(c.level);
        // Read after levelling up, so that the differences hold only what the reward layer pays.
        // It pays on being shown, before any button is tapped.
        const int cash = Player::getCoins(), diamonds = Player::getDiamonds();
        // A row without a buff holds -1, which must not be used as an index.
        const int buffUses = c.buff >= 0 ? Player::getBuffCount(c.buff) : 0;
        m_scene->showRewardLayer();
        auto* reward = dynamic_cast<GameRewardLayer*>(m_scene->getPopupAfterResult());
        ASSERT_NE(reward, nullptr) << c.name;
        EXPECT_EQ(Player::getCoins(), cash + c.cash) << c.name;
        EXPECT_EQ(Player::getDiamonds(), diamonds + c.diamonds) << c.name;
        // The gun's number counts only when the layer reports a new gun; otherwise the row expects
        // 0.
        EXPECT_EQ(reward->isNewGun() ? reward->getGun() : 0, c.gun) << c.name;
        EXPECT_EQ(reward->getBuff(), c.buff) << c.name;
        if (c.buff >= 0) {
            EXPECT_EQ(Player::getBuffCount(c.buff), buffUses + 3) << c.name;
        }
        EXPECT_EQ(reward->getButtonLabel()->getString(), c.button) << c.name;
        // The small panel when nothing unlocks.
        EXPECT_FLOAT_EQ(reward->getPanel()->getContentSize().height, c.buff < 0 && !c.gun ? 150.f : 300.f)
            << c.name;
        waitSeconds(0.4f);
        tapNode(1, reward->getBottomButton());
        waitSeconds(0.5f);
        EXPECT_EQ(menuCode(), c.code) << c.name;
        leaveBattle();
    }
}

TEST_F(OverlayTest, ClosingTheRewardOfANewGunLeavesForThePlainHubWithTheArmourysBadge) {
    own(2, false, *m_java);
    ASSERT_NE(startFirstBattle(), nullptr);
    levelUpTo(2);
    m_scene->showRewardLayer();
    auto* reward = dynamic_cast<GameRewardLayer*>(m_scene->getPopupAfterResult());
    ASSERT_NE(reward, nullptr);
    // Clears the badge while the layer is open, so that the badge found at the end must have been
    // set by closing it.
    Player::setWeaponNewViewed();
    waitSeconds(0.4f);
    tapNode(1, reward->getCloseButton());
    waitSeconds(0.5f);
    EXPECT_EQ(menuCode(), -1);
    EXPECT_TRUE(Player::isWeaponNew());
}

// ---- recommendation ----

TEST_F(OverlayTest, TheRecommendationShowsTheGunsStarsAndLeadsToItOrToTheHub) {
    // The first pass closes the layer and the second follows its buy button, each in a battle of
    // its own.
    for (const bool buy : {false, true}) {
        ASSERT_NE(startFirstBattle(), nullptr);
        const int gun = Player::getRecommendGunIndex();
        ASSERT_GE(gun, 1);
        m_scene->showRecommendLayer();
        auto* recommend = dynamic_cast<GameRecommendLayer*>(m_scene->getPopupAfterResult());
        ASSERT_NE(recommend, nullptr);
        EXPECT_EQ(recommend->getGun(), gun);
        engine::RefPtr<GunData> record(GunData::create(static_cast<GUN_ID>(gun)));
        const int damage = record->getBaseDamageStarCount();
        // The count must lie strictly between 0 and 30; only then does the loop below meet both
        // visible and hidden stars.
        ASSERT_GT(damage, 0);
        ASSERT_LT(damage, 30) << "a row part-way";
        EXPECT_EQ(recommend->getStarRows().shownStars(0), damage);
        for (int k = 0; k < 30; ++k)
            EXPECT_EQ(recommend->getStarRows().getStar(0, k)->isVisible(), k < damage) << k;
        waitSeconds(0.4f);
        tapNode(1, buy ? recommend->getBuyButton() : recommend->getCloseButton());
        waitSeconds(0.5f);
        // The buy button opens the menu at the gun, whose code counts from 0, so gun 1 has code 0.
        // Closing gives -2, not the -1 seen after the other overlays.
        EXPECT_EQ(menuCode(), buy ? gun - 1 : -2) << buy;
        leaveBattle();
    }
}

// ---- trial offer ----

TEST_F(OverlayTest, TheTrialOfferKeepsOnlyValidValuesAndShowsTheGunsLevel) {
    ASSERT_NE(startFirstBattle(), nullptr);
    engine::RefPtr<GameTrialLayer> bad(GameTrialLayer::create());
    // Values out of range are refused as a whole: gun, level and type all stay 0 and nothing is
    // built.
    bad->setTrialGunAndType(20, 5, 3);
    EXPECT_EQ(bad->getTrialGun(), 0);
    EXPECT_EQ(bad->getLevel(), 0);
    EXPECT_EQ(bad->getType(), 0);
    EXPECT_FALSE(bad->isBuilt());

    engine::RefPtr<GameTrialLayer> offer(GameTrialLayer::create());
    offer->setTrialGunAndType(8, 2, GameTrialLayer::TYPE_BUY);
    ASSERT_TRUE(offer->isBuilt());
    // Level 2 of 3 lights the first two stars and leaves the third grey.
    const char* stars[3] = {"icon_star.png", "icon_star.png", "icon_star_grey.png"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(offer->getLevelStar(i)->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(stars[i])))
            << i;
    // The price unlockGun charges.
    GunData* gun = offer->getShowcase()->getGunData();
    // A gun is sold for one currency only, and the label must show the amount in that one.
    const int price = gun->isNeedUnlockWithDiamond() ? gun->getUnlockCoin() : gun->getUnlockCash();
    EXPECT_EQ(offer->getPriceLabel()->getString(), std::to_string(price));
}

// A tried gun, then the offer to buy it while short of both currencies: two fast taps open one
// money-shortage offer, and once its pack is bought the purchase runs again and the gun is kept.
TEST_F(OverlayTest, TwoFastTapsWhileShortOpenOneOfferWhosePackBoughtKeepsTheGun) {
    // Marks guns 2 to 16 as not owned, so that the trial has a gun left to offer.
    for (int gun = 2; gun <= 16; ++gun)
        own(gun, false, *m_java);
    Player::finishGuideGrenade();
    ASSERT_NE(startFirstBattle(), nullptr);
    engine::RefPtr<BaseZombie> boy(BaseZombie::create(ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    engine::RefPtr<ZombieView> view(ZombieView::createZombieView(boy.get(), false, true));
    m_scene->showTrialGunBox(view.get());
    // Picking up the box leads to the trial layer only after a moment, hence the wait of up to 2
    // seconds.
    m_scene->pickupGift();
    ASSERT_TRUE(runUntil([&] { return m_scene->getTrialLayer() != nullptr; }, 2.f));
    waitSeconds(0.4f);
    tapNode(1, m_scene->getTrialLayer()->getActionButton());
    // The offer to buy follows a trial, so the tried gun has to be in hand before that offer is
    // shown.
    ASSERT_TRUE(m_scene->isTrialGunInHand());

    // Both currencies are emptied, so the purchase fails whichever one this gun is sold for.
    Player::setCoin(0);
    Player::setCash(0);
    m_scene->showTrialLayer(nullptr, GameTrialLayer::TYPE_BUY);
    GameTrialLayer* offer = m_scene->getTrialLayer();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->getType(), GameTrialLayer::TYPE_BUY);
    waitSeconds(0.4f);
    back();
    EXPECT_EQ(m_scene->getTrialLayer(), offer) << "Back is swallowed";

    // The callback is called directly, twice with no frame in between, which is the tightest form
    // of a double tap. The second call must notice the offer that the first one opened.
    offer->checkCallback(offer->getActionButton());
    offer->checkCallback(offer->getActionButton());
    int offers = 0;
    for (engine::Node* child : offer->getChildren())
        if (dynamic_cast<GiftSuperLayer*>(child)) ++offers;
    EXPECT_EQ(offers, 1);
    GiftSuperLayer* gift = offer->getOffer();
    ASSERT_NE(gift, nullptr);
    waitSeconds(0.4f);

    // The pack's credit covers the price.
    GunData* gun = offer->getShowcase()->getGunData();
    // Stands in for the pack's credit. Both amounts are set to the gun's own prices, so the
    // purchase can go through in either currency.
    Player::setCoin(gun->getUnlockCoin());
    Player::setCash(gun->getUnlockCash());
    // Completes the pack's purchase; the gun itself is then bought without another tap, and the
    // offer is gone after the next frame.
    gift->buyFromParentDirectory();
    frame();
    EXPECT_TRUE(m_scene->isTrialTakenForReal());
    EXPECT_EQ(m_scene->getTrialLayer(), nullptr);
    // A newly created record is asked, so the answer does not rest on the object the offer was
    // showing.
    engine::RefPtr<GunData> stored(GunData::create(static_cast<GUN_ID>(gun->getGunID())));
    EXPECT_TRUE(stored->isUnlocked());
}

}  // namespace
