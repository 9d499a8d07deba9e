/*
 * Drives a whole battle scene through item buttons, purchases, gift boxes, the trial gun and
 * wounds, and checks what each leaves in the player's stock, the HUD and the game state. A test
 * starts a battle through the fixture, brings stock, guns or hit points to known values, calls the
 * scene's handlers directly and reads the result back from the scene, Player and GameData. Those
 * two are shared by the whole process, so table tests start a battle per row and set exact amounts
 * instead of relying on what an earlier row left. Random outcomes are pinned by fixing the draws
 * before the call that rolls.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "BattleSceneTest.h"
#include "battle/BaseMission.h"
#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/SignalDispatcher.h"
#include "frame/widgets/GraySprite.h"
#include "frame/widgets/ScaleMenuItemSprite.h"

namespace {

class ItemsTest : public BattleSceneTest {
protected:
    // Looks at the scene's direct children only and returns the first of the wanted type. Null
    // means no such layer is open, which is how the tests check for a closed popup.
    template <class T>
    T* childOf() const {
        for (engine::Node* child : m_scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Writes the unlock flag straight into the in-memory preferences, so a gun changes owner
    // without a purchase.
    static void own(int gun, bool owned, MemoryJavaSide& java) {
        char key[48];
        std::snprintf(key, sizeof key, SaveKeys::GUN_UNLOCKED_N, gun);
        java.values[key] = platform::JavaValue(owned);
    }
    // The two loadout guns of the next battle (0: none in that slot).
    static void loadout(int one, int two) {
        // The two references keep the records alive until both slots are set. A zero in the second
        // slot passes on a null record, which clears whatever an earlier row selected there.
        engine::RefPtr<GunData> first(GunData::create(static_cast<GUN_ID>(one)));
        engine::RefPtr<GunData> second(two ? GunData::create(static_cast<GUN_ID>(two)) : nullptr);
        GameData::setSelectedGun(first.get(), 0);
        GameData::setSelectedGun(second.get(), 1);
    }
    GunData* gun() const { return m_scene->getCurrentGun()->getGunData(); }
    // The draws of the trial-gun box's gift: it gives a trial gun when one is due.
    GameScene* trialBattle() {
        // The grenade guide is marked finished before the start, so the battle begins with that
        // already settled.
        Player::finishGuideGrenade();
        GameScene* scene = startFirstBattle();
        return scene;
    }
};

// ---- first aid and grenades ----

TEST_F(ItemsTest, AnEmptyItemOpensThePurchaseAndStopsWhatItShould) {
    struct Case {
        bool vs;
        // The back key has paused the battle before the item is tapped.
        bool paused;
        bool grenade;
        GameState state;  // after the tap
        bool driverPaused;
        bool popup;
    };
    // A kit tap in a running battle leaves the state at RUNNING but halts the zombie driver, while
    // a grenade tap pauses the state too. With the battle already paused, the kit still opens the
    // popup and the grenade does not. In the vs rows nothing stops: state and driver run on behind
    // the popup.
    const Case cases[] = {
        {false, false, false, GAME_STATE_RUNNING, true, true},
        {false, true, false, GAME_STATE_PAUSED, true, true},
        {false, false, true, GAME_STATE_PAUSED, true, true},
        {false, true, true, GAME_STATE_PAUSED, true, false},
        {true, false, false, GAME_STATE_RUNNING, false, true},
        {true, false, true, GAME_STATE_RUNNING, false, true},
    };
    for (const Case& c : cases) {
        if (c.vs) GameData::initBattleMission();
        ASSERT_NE(c.vs ? startBattle() : startFirstBattle(), nullptr);
        // Adding the negative of the count brings the stock to exactly zero, whatever was there
        // before.
        Player::addAid(-Player::getAidCount());
        Player::addGrenade(-Player::getGrenadeCount());
        if (c.paused) {
            back();
            // The paused rows mean nothing unless the back key really paused the battle, so the
            // test stops here if it did not.
            ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
        }
        if (c.grenade)
            m_scene->onGrenade(nullptr);
        else
            m_scene->onBtnAid(nullptr);
        const char* what = c.grenade ? "grenade" : "aid";
        EXPECT_EQ(GameData::getGameState(), c.state) << what << c.vs << c.paused;
        EXPECT_EQ(GameData::getZombieDriver()->isPaused(), c.driverPaused) << what << c.vs << c.paused;
        GameBuyLayer* buy = childOf<GameBuyLayer>();
        EXPECT_EQ(buy != nullptr, c.popup) << what << c.vs << c.paused;
        if (buy) {
            EXPECT_EQ(buy->getZOrder(), GameScene::Z_PAUSE);
            // Category 1 offers grenades and 0 offers kits, so the popup must match the item that
            // ran out.
            EXPECT_EQ(buy->getCategory(), c.grenade ? 1 : 0);
        }
        leaveBattle();
        // Reset after every row, so that a vs row cannot carry the flag into the next row or test.
        GameData::setBattleGame(false);
    }
}

// The grenade tap is used first because it pauses both the state and the driver, so the close has
// both to set going again. The second half repeats the close after a death, where resuming would
// bring an ended battle back to life.
TEST_F(ItemsTest, TheBuyPopupClosesOnAnyTouchAndTheBattleRunsAgainOnlyFromAPause) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Player::addGrenade(-Player::getGrenadeCount());
    m_scene->onGrenade(nullptr);
    ASSERT_NE(childOf<GameBuyLayer>(), nullptr);
    frame();
    // The point lies at no particular button: a touch anywhere has to close the popup.
    tapAt(1, engine::Vec2(300.f, 300.f));
    EXPECT_EQ(childOf<GameBuyLayer>(), nullptr);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(GameData::getZombieDriver()->isPaused());

    // Dead under the popup: its close leaves the ended battle as it is.
    Player::addAid(-Player::getAidCount());
    m_scene->onBtnAid(nullptr);
    die();
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_OVER);
    frame();
    back();
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_OVER);
    EXPECT_TRUE(GameData::getZombieDriver()->isPaused());
}

// The same tap is made twice, first at full hit points and then wounded. Only the second may use
// up a kit, raise the used count and finish the aid guide.
TEST_F(ItemsTest, AKitHealsToFullAndIsKeptAtFullHitPoints) {
    ASSERT_NE(startFirstBattle(), nullptr);
    // Two kits rather than one, so that a single use shows as 2 to 1 both in the stock and on the
    // label.
    Player::addAid(2 - Player::getAidCount());
    Shooter* shooter = GameData::getShooter();
    m_scene->onBtnAid(nullptr);
    EXPECT_EQ(Player::getAidCount(), 2) << "nothing to heal";
    EXPECT_EQ(m_scene->getAidUsedCount(), 0);
    shooter->changeHp(-70.f);
    m_scene->onBtnAid(nullptr);
    EXPECT_EQ(Player::getAidCount(), 1);
    EXPECT_FLOAT_EQ(shooter->getHp(), shooter->getTotalHp());
    EXPECT_EQ(m_scene->getAidLabel()->getString(), "1");
    EXPECT_EQ(m_scene->getAidUsedCount(), 1);
    EXPECT_TRUE(Player::isGuideAidFinsished());
}

TEST_F(ItemsTest, AGrenadeIsThrownFromTheLowerRightOntoTheRoad) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Player::addGrenade(3 - Player::getGrenadeCount());
    m_scene->onGrenade(nullptr);
    EXPECT_EQ(Player::getGrenadeCount(), 2);
    EXPECT_EQ(m_scene->getGrenadeLabel()->getString(), "2");
    EXPECT_EQ(m_scene->getGranadeUsedCount(), 1);
    EXPECT_TRUE(Player::isGuideGrenadeFinished());
    ZombieView* grenade = nullptr;
    // A thrown grenade is a ZombieView like the zombies in the world node, so it is told apart by
    // its race.
    for (engine::Node* child : m_scene->getWorldNode()->getChildren())
        if (auto* view = dynamic_cast<ZombieView*>(child);
            view && view->getZombie()->getRace() == ZR_OBJECT_GRENADE)
            grenade = view;
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->getZDistance(), 1.f);
    EXPECT_FLOAT_EQ(grenade->getPositionY(), GameScene::FOG_Y[GameData::getCurrentMission()->getSceneType()]);
    // The start is a screen point, 1024 - 120 = 904 across at the bottom edge. It is converted to
    // the background's space because the grenade's own x is measured in the world and not on the
    // screen.
    const engine::Vec2 thrownFrom =
        m_scene->getBackground()->convertToNodeSpace(engine::Vec2(1024.f - 120.f, 0.f));
    EXPECT_NEAR(grenade->getPositionX(), thrownFrom.x, 0.5f);
}

// ---- magazine and cooldown ----

TEST_F(ItemsTest, AMagazineAndACooldownAreBoughtForCashOnly) {
    // Both purchases are tried with plenty of cash and then with none, and the poor round must
    // leave ammunition, heat, coins and both counters untouched.
    for (bool rich : {true, false}) {
        ASSERT_NE(startFirstBattle(), nullptr);
        GunData* record = gun();
        Player::setCash(rich ? 100000 : 0);
        const int reserve = record->getBulletCount();
        m_scene->onBuyClip(nullptr);
        // A bought magazine goes into the reserve count, not into the gun: the reserve grows by
        // exactly one magazine size.
        EXPECT_EQ(record->getBulletCount(), rich ? reserve + record->getMagazineSize() : reserve) << rich;
        EXPECT_EQ(m_scene->getMagazinesBought(0), rich ? 1 : 0) << rich;

        // Brings the gun to a known heat. The fired rounds are cleared first, then 80 percent is
        // set, the gun refreshes its heat and the HUD bar is updated last, so the cooldown button
        // shows before it is used.
        record->resetMissionBulletUsedCount();
        record->setOverheatPercent(80.f);
        record->refreshGunOverheat();
        m_scene->updateHeatBar();
        engine::Sprite* cooldown = m_scene->getHudButton(GameScene::BTN_COOLDOWN);
        ASSERT_TRUE(cooldown->isVisible());
        const int cash = Player::getCoins();
        m_scene->onCooldown(nullptr);
        waitSeconds(0.6f);
        // Comparing the outcome with the flag checks both rounds in one line: rich must have
        // cooled the gun, poor must not.
        EXPECT_EQ(record->getOverheatPercent() < 80.f, rich) << rich;
        EXPECT_EQ(Player::getCoins() < cash, rich) << rich;
        EXPECT_EQ(m_scene->getCooldownsDone(0), rich ? 1 : 0) << rich;
        EXPECT_EQ(cooldown->isVisible(), !rich) << rich;
        leaveBattle();
    }
}

TEST_F(ItemsTest, UnlimitedAmmunitionBuysNoMagazine) {
    ASSERT_NE(startFirstBattle(), nullptr);
    GameData::enableBuffer(BUF_UNLIMITED_AMMO);
    // With this much cash only the unlimited ammunition can be the reason for a refusal.
    Player::setCash(100000);
    const int reserve = gun()->getBulletCount();
    m_scene->onBuyClip(nullptr);
    EXPECT_EQ(gun()->getBulletCount(), reserve);
    // The buffer belongs to GameData and not to the scene, so it is switched off here to keep it
    // out of later tests.
    GameData::disableBuffer(BUF_UNLIMITED_AMMO);
}

// ---- gift boxes ----

TEST_F(ItemsTest, TheNineGiftPrizes) {
    // Draws of the gift roll: the first chance (0.8), the second (0.8), the pick in the range.
    const long hit = drawOf(0.1), miss = drawOf(0.9);
    struct Case {
        int type;
        std::vector<long> draws;
        const char* counter;
        int amount;
    };
    // A first hit picks one of five prizes, a miss then a hit picks one of two larger ones, and
    // two misses pick one of the two largest. For example {miss, hit, 1} ends at 4 gold. Type 4
    // takes one more draw, which chooses the buff.
    const Case cases[] = {
        {0, {hit, 0}, "cash", 400},     {1, {hit, 1}, "gold", 2},           {2, {hit, 2}, "grenade", 1},
        {3, {hit, 3}, "aid", 1},        {4, {hit, 4, 0}, "buf_powerup", 1}, {5, {miss, hit, 0}, "cash", 1000},
        {6, {miss, hit, 1}, "gold", 4}, {7, {miss, miss, 0}, "cash", 2000}, {8, {miss, miss, 1}, "gold", 6},
    };
    for (const Case& c : cases) {
        ASSERT_NE(startFirstBattle(), nullptr);
        // The buff row needs a level at which a buff is unlocked; at level 1 that prize turns into
        // cash.
        Player::setLevel(c.type == 4 ? 20 : 1);
        const int cash = Player::getCoins(), diamonds = Player::getDiamonds();
        const int grenades = Player::getGrenadeCount(), kits = Player::getAidCount();
        const int powerups = Player::getBuffCount(BUF_POWERUP);
        // Scripted after the battle has started, so that the start-up cannot use up the draws
        // meant for the gift.
        drawScript(c.draws);
        m_scene->pickupGift();
        EXPECT_EQ(m_scene->getGiftCounters().at(c.counter), c.amount) << c.type;
        int total = 0;
        // Summing all the counters catches a second prize counted under another name, which the
        // lookup above would miss.
        for (const auto& [key, count] : m_scene->getGiftCounters())
            total += count;
        EXPECT_EQ(total, c.amount) << c.type << ": one prize";
        const std::string counter = c.counter;
        // The counters only record the gift; these checks prove that it reached the player. The
        // "cash" counter stands for coins and "gold" for diamonds, and each stock the prize does
        // not name must stay unchanged.
        EXPECT_EQ(Player::getCoins() - cash, counter == "cash" ? c.amount : 0) << c.type;
        EXPECT_EQ(Player::getDiamonds() - diamonds, counter == "gold" ? c.amount : 0) << c.type;
        EXPECT_EQ(Player::getGrenadeCount() - grenades, counter == "grenade" ? 1 : 0) << c.type;
        EXPECT_EQ(Player::getAidCount() - kits, counter == "aid" ? 1 : 0) << c.type;
        EXPECT_EQ(Player::getBuffCount(BUF_POWERUP) - powerups, counter == "buf_powerup" ? 1 : 0) << c.type;
        // Replaces the script with a constant draw, so that nothing left of it reaches the next
        // row.
        drawAlways(0);
        leaveBattle();
    }
}

TEST_F(ItemsTest, ABuffPrizeWithNoBuffToGiveGivesTheSmallCashPrize) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Player::setLevel(1);
    // Guards the premise: at level 1 the player must not have reached the first buff this prize
    // could give.
    ASSERT_LT(Player::getMaxUnlockedBuffer(), BUF_POWERUP);
    const int cash = Player::getCoins();
    // These are the draws of the buff prize without its last one. With no buff to choose, the roll
    // falls back to the 400 cash of pick 0.
    drawScript({drawOf(0.1), 4});
    m_scene->pickupGift();
    EXPECT_EQ(Player::getCoins() - cash, 400);
    EXPECT_EQ(m_scene->getGiftCounters().at("cash"), 400);
}

// ---- the trial gun ----

TEST_F(ItemsTest, TheTrialGunIsTheFirstUnownedOfThreeAboveTheBestLoadoutGun) {
    struct Case {
        int one, two;
        bool forced;
        std::vector<int> owned;
        int trial;  // 0: none
    };
    // The better loadout gun decides. With 12 and 5 the candidates are 15, 14 and 13 in that
    // order: owning 15 moves the offer to 14, and owning all three leaves none. With 1 and 2 the
    // offer is 8, then 7. Gun 16 has nothing above it.
    const Case cases[] = {
        {12, 5, false, {}, 15}, {12, 5, false, {15}, 14}, {12, 5, false, {15, 14, 13}, 0},
        {1, 2, true, {}, 8},    {1, 2, true, {8}, 7},     {16, 3, true, {}, 0},
        {14, 0, false, {}, 16},
    };
    for (const Case& c : cases) {
        // Rewrites all sixteen flags, so guns owned in an earlier row do not count in this one;
        // only gun 1 stays owned.
        for (int gun = 1; gun <= 16; ++gun)
            own(gun, gun == 1, *m_java);
        for (int gun : c.owned)
            own(gun, true, *m_java);
        loadout(c.one, c.two);
        ASSERT_NE(trialBattle(), nullptr);
        // The forced rows have a box shown from a zombie before the gun is asked for; the others
        // go by the draws alone.
        if (c.forced) {
            engine::RefPtr<BaseZombie> boy(BaseZombie::create(ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
            engine::RefPtr<ZombieView> view(ZombieView::createZombieView(boy.get(), false, true));
            m_scene->showTrialGunBox(view.get());
        }
        drawAlways(0);  // every chance hits
        engine::RefPtr<GunData> trial(m_scene->getTrialGunGunData());
        EXPECT_EQ(trial ? static_cast<int>(trial->getGunID()) : 0, c.trial) << c.one << "/" << c.two;
        if (trial) {
            // The loaded magazine is part of the trial rounds and not an extra: a magazine of 30
            // would leave TRIAL_ROUNDS - 30 in reserve.
            EXPECT_EQ(trial->getBulletCount() + trial->getBulletInMagazineCount(), GameScene::TRIAL_ROUNDS);
            EXPECT_EQ(trial->getBulletInMagazineCount(), trial->getMagazineSize());
        }
        leaveBattle();
    }
}

// Follows one trial gun through its whole course: box, pickup, offer, trial, return, second trial
// and purchase. Each step relies on the state the one before it left.
TEST_F(ItemsTest, ATrialGunIsTriedGivenBackAndBought) {
    for (int gun = 2; gun <= 16; ++gun)
        own(gun, false, *m_java);
    ASSERT_NE(trialBattle(), nullptr);
    // Kept so that the return can be checked by pointer: the same gun must come back to the hand,
    // not a new one of its kind.
    GameGun* pistol = m_scene->getCurrentGun();
    engine::RefPtr<BaseZombie> boy(BaseZombie::create(ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    engine::RefPtr<ZombieView> view(ZombieView::createZombieView(boy.get(), false, true));
    m_scene->showTrialGunBox(view.get());
    EXPECT_TRUE(GameScene::s_hasShowTrialGunBox);
    m_scene->pickupGift();
    ASSERT_NE(m_scene->getTrialGun(), nullptr);
    // The pickup creates the trial gun at once, but the offer opens later, so the test runs frames
    // for up to two seconds.
    ASSERT_TRUE(runUntil([&] { return m_scene->getTrialLayer() != nullptr; }, 2.f));
    GameTrialLayer* offer = m_scene->getTrialLayer();
    EXPECT_EQ(offer->getType(), 0);
    // Guns 2 to 16 are unowned, so this is the first candidate, as in the table of the test above.
    EXPECT_EQ(offer->getTrialGun(), 8);
    EXPECT_TRUE(GameData::getZombieDriver()->isPaused());
    waitSeconds(0.4f);
    tapNode(1, offer->getActionButton());
    EXPECT_TRUE(m_scene->isTrialGunInHand());
    EXPECT_EQ(m_scene->getCurrentGun(), m_scene->getTrialGun());
    EXPECT_FALSE(m_scene->getHudButton(GameScene::BTN_BUY_CLIP)->isVisible());
    EXPECT_EQ(m_scene->getTrialLayer(), nullptr);
    EXPECT_FALSE(GameData::getZombieDriver()->isPaused());
    char magazine[8];
    // The label always has two digits: a magazine of 8 reads "08".
    std::snprintf(magazine, sizeof magazine, "%02d", m_scene->getTrialGun()->getGunData()->getMagazineSize());
    EXPECT_EQ(m_scene->getMagazineLabel()->getString(), magazine) << "the trial gun's magazine";

    // The switch is refused while the trial gun is tried.
    m_scene->onBtnSwitch(nullptr);
    EXPECT_EQ(m_scene->getCurrentGun(), m_scene->getTrialGun());

    m_scene->unequipTrialGun();
    EXPECT_FALSE(m_scene->isTrialGunInHand());
    EXPECT_EQ(m_scene->getCurrentGun(), pistol);
    EXPECT_TRUE(m_scene->getHudButton(GameScene::BTN_BUY_CLIP)->isVisible());

    // The gun is taken in hand again before it is bought. The purchase then ends the trial without
    // a switch back to the pistol: the gun takes slot 0 in both the scene and GameData and stays
    // in hand.
    m_scene->equipTrialGun();
    m_scene->equpTrialGunFormally();
    EXPECT_TRUE(m_scene->isTrialTakenForReal());
    EXPECT_FALSE(m_scene->isTrialGunInHand());
    EXPECT_EQ(m_scene->getLoadoutGun(0), m_scene->getTrialGun());
    EXPECT_EQ(GameData::getSelectedGun(0), m_scene->getTrialGun()->getGunData());
    EXPECT_EQ(m_scene->getCurrentGun(), m_scene->getTrialGun());
    EXPECT_EQ(m_scene->getCurrentGun()->getParent(), m_scene);
}

TEST_F(ItemsTest, DyingWithATrialGunInHandOffersItBeforeTheResult) {
    for (int gun = 2; gun <= 16; ++gun)
        own(gun, false, *m_java);
    ASSERT_NE(trialBattle(), nullptr);
    // Uses up every revive, so that the death leads on to the end of the battle and not to a
    // revive.
    for (int i = 0; i < Player::REVIVE_MAX_COUNT; ++i)
        m_scene->addReviveCount();
    engine::RefPtr<BaseZombie> boy(BaseZombie::create(ZR_COOL_BOY, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    engine::RefPtr<ZombieView> view(ZombieView::createZombieView(boy.get(), false, true));
    m_scene->showTrialGunBox(view.get());
    m_scene->pickupGift();
    ASSERT_TRUE(runUntil([&] { return m_scene->getTrialLayer() != nullptr; }, 2.f));
    // Accepts the offer through its callback, without a tap.
    m_scene->getTrialLayer()->checkCallback(nullptr);
    ASSERT_TRUE(m_scene->isTrialGunInHand());
    die();
    ASSERT_NE(m_scene->getTrialLayer(), nullptr);
    // Type 1 is the offer made at death, against type 0 for the one after the pickup. The result
    // has to wait until it is answered.
    EXPECT_EQ(m_scene->getTrialLayer()->getType(), 1);
    EXPECT_EQ(m_scene->getResultCover(), nullptr);
    waitSeconds(0.4f);
    tapNode(2, m_scene->getTrialLayer()->getCloseButton());
    EXPECT_FALSE(m_scene->isTrialGunInHand()) << "given back";
    EXPECT_NE(m_scene->getResultCover(), nullptr);
}

// ---- wounds ----

TEST_F(ItemsTest, AWoundFlashesTheDyingFrameByTheHitPointsLost) {
    struct Case {
        float hp;
        int peak;
        int rest;
    };
    // In both rows the flash rises 127 above the opacity it settles at: 90 + 127 = 217 at 30 hit
    // points, and 0 + 127 = 127 at 50, where no red edge remains.
    const Case cases[] = {{30.f, 217, 90}, {50.f, 127, 0}};
    for (const Case& c : cases) {
        ASSERT_NE(startFirstBattle(), nullptr);
        GameData::getShooter()->setHp(c.hp);
        m_scene->createWound(engine::Vec2(500.f, 300.f), 2);
        engine::Scale9Sprite* dying = m_scene->getDyingFrame();
        // One flash at a time: a second wound while it flashes leaves it alone.
        m_scene->createWound(engine::Vec2(500.f, 300.f), 6);
        EXPECT_EQ(dying->numberOfRunningActions(), 1u);
        int highest = 0;
        // The condition never holds, so this runs the full 0.3 seconds and uses each check to
        // record the highest opacity.
        runUntil(
            [&] {
                highest = std::max<int>(highest, dying->getOpacity());
                return false;
            },
            0.3f);
        // The opacity is sampled between frames and can miss the exact peak, hence the margin; the
        // resting value must match exactly.
        EXPECT_NEAR(highest, c.peak, 8) << c.hp;
        EXPECT_EQ(dying->getOpacity(), c.rest) << c.hp;
        leaveBattle();
    }
}

}  // namespace

namespace {

// Two zombies strike together: the second hit lands while the first one's flash runs and makes no
// flash of its own, yet the red edge ends at the hit points it left; a kit takes the edge away.
TEST_F(ItemsTest, TheRedEdgeFollowsAHitDuringAFlashAndAKitClearsIt) {
    ASSERT_NE(startFirstBattle(), nullptr);
    Shooter* shooter = GameData::getShooter();
    engine::Scale9Sprite* dying = m_scene->getDyingFrame();
    // Three quarters of the hit points start the flash and 30 percent are left when the second hit
    // lands. An edge fixed when the flash began would therefore settle at the wrong opacity.
    shooter->setHp(shooter->getTotalHp() * 0.75f);
    m_scene->createWound(engine::Vec2(500.f, 300.f), 2);
    shooter->setHp(shooter->getTotalHp() * 0.3f);
    m_scene->createWound(engine::Vec2(500.f, 300.f), 2);
    waitSeconds(0.3f);
    EXPECT_EQ(static_cast<int>(dying->getOpacity()), 90) << "the edge at 30 %";

    // Exactly one kit, so the tap heals and does not open the purchase.
    Player::addAid(1 - Player::getAidCount());
    m_scene->onBtnAid(nullptr);
    EXPECT_EQ(shooter->getHp(), shooter->getTotalHp());
    EXPECT_EQ(static_cast<int>(dying->getOpacity()), 0) << "healed, no red edge";
    leaveBattle();
}

}  // namespace
