/*
 * Follows a gun record through its life: filling the property tables from JSON, reading stored
 * state, buying, firing, reloading, heating and saving. The fixture loads sixteen guns that differ
 * just in unlock level and puts a probe in the game's signal slot, so tests can compare signals in
 * order. GunData::create reads the store, so tests write their values first and create the gun
 * after. Reloads advance with frames, whereas heat cools by the wall clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataTest.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/RefPtr.h"
#include "frame/SignalDispatcher.h"

using platform::JavaValue;

namespace {

// Records the signals that reach its slot.
class SignalProbe : public SignalTerminal {
public:
    // Keeps the order of arrival, which several tests compare; the slot and the sender are
    // ignored.
    void onSignal(TERMINAL, SIGNAL signal, engine::Ref*) override { signals.push_back(signal); }
    std::vector<SIGNAL> signals;
};

// Gun 3: 30 bullets a magazine, 2 s reload, unlocked for cash from level 5 (or 40 diamonds below).
JsonNode weapons() {
    JsonNode all = JsonNode::object();
    for (int id = 1; id <= 16; ++id) {
        // An array holds one value for each level from 0 to 3, while a single number stands for
        // all four. The magazine price has a fraction so that its truncation to 12 can be seen.
        all[std::to_string(id)] = {
            {"unlock_level", id == 3 ? 5 : id}, {"unlock_coin", 40},
            {"cash", {1000, 2000, 3000, 4000}}, {"magazine_size", {30, 32, 34, 36}},
            {"magazine_price", 12.9},           {"fatal_rate", {0.1, 0.12, 0.14, 0.16}},
            {"dmg", {12, 14, 16, 18}},          {"f.rate", {300, 320, 340, 360}},
            {"reload", {2.0, 1.8, 1.6, 1.4}},   {"cool_down_cash", 500},
        };
    }
    return all;
}

std::string gunKey(const char* format, int id) {
    return SaveStore::key(format, id);
}

class GunDataTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // This has to follow the base SetUp, which zeroes the gun tables.
        GunData::initFromJson(weapons(), false);
        m_probe = new SignalProbe();
        SignalDispatcher::registerTerminal(TERM_GAME, m_probe);
        // The dispatcher holds its own reference, so the one from new is given up. m_probe stays
        // usable until TearDown destroys the dispatcher.
        m_probe->release();
    }

    // Stores an unlocked gun 3 and creates it from there. The caller gets no reference of its own,
    // so tests that run frames keep the gun in a RefPtr.
    GunData* ownedGun(int reserve, int magazine) {
        m_java->values[gunKey(SaveKeys::GUN_UNLOCKED_N, 3)] = JavaValue(true);
        m_java->values[gunKey(SaveKeys::GUN_BULLET_N, 3)] = JavaValue(reserve);
        m_java->values[gunKey(SaveKeys::GUN_BULLET_CLIP_N, 3)] = JavaValue(magazine);
        return GunData::create(GUN_FAMAS);
    }

    SignalProbe* m_probe = nullptr;
};

TEST_F(GunDataTest, TheTableIsFilledPerPropertyForm) {
    EXPECT_FLOAT_EQ(GUN_PROPERTY[3][GPI_MAGAZINE_PRICE][0], 12.f);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[3][GPI_MAGAZINE_PRICE][3], 12.f)
        << "one number fills every level, truncated";
    EXPECT_FLOAT_EQ(GUN_PROPERTY[3][GPI_RELOAD][1], 1.8f);

    JsonNode update = weapons();
    update["3"]["dmg"] = {1, 2, 3, 4, 5, 6};
    update["4"]["dmg"] = {7, 8};
    update["5"].erase("unlock_coin");
    // This loads over a table that is already filled, which shows what an update keeps: gun 4
    // takes 7 and 8 and retains 16 for level 2, whereas a missing single value is reset to 0.
    GunData::initFromJson(update, false);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[3][GPI_DAMAGE][3], 4.f) << "elements past the fourth are ignored";
    EXPECT_FLOAT_EQ(GUN_PROPERTY[4][GPI_DAMAGE][1], 8.f);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[4][GPI_DAMAGE][2], 16.f) << "a short array leaves the other levels";
    EXPECT_FLOAT_EQ(GUN_PROPERTY[5][GPI_UNLOCK_COIN][2], 0.f) << "an absent single value reads as 0";
    EXPECT_FLOAT_EQ(BATTLE_GUN_PROPERTY[3][GPI_DAMAGE][0], 0.f) << "the VS table is apart";
}

TEST_F(GunDataTest, AFreshProfileOwnsTheFirstGunWithSixtyBullets) {
    GunData* first = GunData::create(GUN_M9);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isUnlocked());
    EXPECT_EQ(first->getBulletCount(), 60);
    EXPECT_EQ(first->getBulletInMagazineCount(), 0);
    EXPECT_EQ(first->getLevel(), 0);
    EXPECT_EQ(first->getGunName(), "M9");
    m_java->values[gunKey(SaveKeys::GUN_UNLOCKED_N, 1)] = JavaValue(false);
    EXPECT_TRUE(GunData::create(GUN_M9)->isUnlocked()) << "the first gun is owned whatever is stored";

    GunData* famas = GunData::create(GUN_FAMAS);
    EXPECT_FALSE(famas->isUnlocked());
    EXPECT_EQ(famas->getBulletCount(), 0);
    EXPECT_EQ(famas->getUnlockLevel(), 5);
    EXPECT_EQ(famas->getUnlockCoin(), 40);
    EXPECT_EQ(famas->getUnlockCash(), 1000);
    EXPECT_EQ(famas->getMagazinePrice(), 12);
    EXPECT_EQ(famas->getNextLevel(), 0) << "a gun not owned shows level 0 as next";

    // IDs run from 1 to 16. One outside that range must be refused before it is used as a table
    // index.
    EXPECT_EQ(GunData::create(GUN_NONE), nullptr);
    EXPECT_EQ(GunData::create(static_cast<GUN_ID>(17)), nullptr);
    EXPECT_FALSE(GunData::hasGunBuyed(static_cast<GUN_ID>(-3)));
}

TEST_F(GunDataTest, AStoredLevelOutOfRangeReadsAsLevelZero) {
    // Levels run from 0 to 3, so -1 and 4 lie just outside. Used as they are they would index past
    // a row of four; read as level 0, the next upgrade costs 2000.
    for (int stored : {-1, 4, 1000}) {
        m_java->values[gunKey(SaveKeys::GUN_LEVEL_N, 1)] = JavaValue(stored);
        GunData* gun = GunData::create(GUN_M9);
        EXPECT_EQ(gun->getLevel(), 0) << stored;
        EXPECT_EQ(gun->getUpgradeCash(), 2000) << stored;
    }
}

TEST_F(GunDataTest, UpgradesPayCashUpToLevelThree) {
    m_java->values[gunKey(SaveKeys::GUN_LEVEL_N, 1)] = JavaValue(2);
    GunData* gun = GunData::create(GUN_M9);
    // The price is the cash entry of the level to be reached, here level 3. The profile starts
    // with 20000, so 16000 remain.
    EXPECT_EQ(gun->getUpgradeCash(), 4000);
    EXPECT_EQ(gun->getMagazineSize(), 34);

    EXPECT_TRUE(gun->upgradeLevel());
    EXPECT_EQ(gun->getLevel(), 3);
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_LEVEL_N, 1)), 3);
    EXPECT_EQ(Player::getCoins(), 16000);
    EXPECT_EQ(m_java->intAt(SaveKeys::CASH), 16000);
    EXPECT_EQ(gun->getMagazineSize(), 36);
    EXPECT_FLOAT_EQ(gun->getReloadTime(), 1.4f);
    // A price of 0 means that there is no further level, not a free upgrade: the next call is
    // refused and the cash stays.
    EXPECT_EQ(gun->getUpgradeCash(), 0);
    EXPECT_FALSE(gun->upgradeLevel());
    EXPECT_EQ(Player::getCoins(), 16000);
}

TEST_F(GunDataTest, AnUpgradeTheCashDoesNotCoverChangesNothing) {
    // One short of the 2000 that level 1 costs.
    Player::setCash(1999);
    GunData* gun = GunData::create(GUN_M9);
    EXPECT_FALSE(gun->upgradeLevel());
    EXPECT_EQ(gun->getLevel(), 0);
    EXPECT_EQ(Player::getCoins(), 1999);
    EXPECT_FALSE(m_java->has(gunKey(SaveKeys::GUN_LEVEL_N, 1)));
}

TEST_F(GunDataTest, UnlockingPaysDiamondsBelowTheUnlockLevelAndCashFromIt) {
    const struct {
        int level;
        int diamonds;
        int cash;
        bool owned;
        bool result;
        int diamondsAfter;
        int cashAfter;
    } cases[] = {
        {4, 40, 0, false, true, 0, 0},            // below level 5: 40 diamonds
        {4, 39, 99999, false, false, 39, 99999},  // too few diamonds
        {5, 0, 1000, false, true, 0, 0},          // from level 5: 1000 cash
        {5, 99, 999, false, false, 99, 999},      // too little cash
        {5, 0, 999, true, false, 0, 999},         // owned, payment refused: still refused
        {5, 0, 5000, true, true, 0, 4000},        // owned and paid: a second purchase
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " diamonds " << c.diamonds << " cash "
                                        << c.cash << (c.owned ? " owned" : ""));
        m_java->values.clear();
        m_java->values[SaveKeys::LEVEL] = JavaValue(c.level);
        // The names cross here: the COINS key holds the diamonds, while Player::getCoins returns
        // the cash stored under CASH.
        m_java->values[SaveKeys::COINS] = JavaValue(c.diamonds);
        m_java->values[SaveKeys::CASH] = JavaValue(c.cash);
        if (c.owned) m_java->values[gunKey(SaveKeys::GUN_UNLOCKED_N, 3)] = JavaValue(true);
        // Player takes its values from the store at init, so the profile has to start again after
        // the store is rewritten and before the gun is used.
        startProfile();
        GunData* gun = GunData::create(GUN_FAMAS);
        // Counted after the profile and the gun exist, so that keys they may write are not blamed
        // on the purchase.
        const auto storeBefore = m_java->values.size();

        EXPECT_EQ(gun->unlockGun(), c.result);
        EXPECT_EQ(Player::getDiamonds(), c.diamondsAfter);
        EXPECT_EQ(Player::getCoins(), c.cashAfter);
        EXPECT_EQ(gun->isUnlocked(), c.owned || c.result);
        if (c.result) {
            EXPECT_TRUE(GunData::hasGunBuyed(GUN_FAMAS));
            // A purchase loads one full magazine of 30, also for a gun that was already owned.
            EXPECT_EQ(gun->getBulletInMagazineCount(), 30);
            EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_BULLET_CLIP_N, 3)), 30);
        } else {
            EXPECT_EQ(m_java->values.size(), storeBefore) << "nothing is stored";
            EXPECT_EQ(gun->getBulletInMagazineCount(), 0);
        }
    }
}

TEST_F(GunDataTest, MagazinesFillTheReserveUpTo999) {
    GunData* gun = ownedGun(990, 0);
    // The first argument stores the result at once and the second makes the magazine free. 990 +
    // 30 is capped at 999, yet the full price of 12 is paid.
    EXPECT_TRUE(gun->buyMagazine(true, false));
    EXPECT_EQ(gun->getBulletCount(), 999);
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_BULLET_N, 3)), 999);
    EXPECT_EQ(Player::getCoins(), 20000 - 12);
    EXPECT_EQ(m_probe->signals, std::vector<SIGNAL>{SIG_AMMO_CHANGED});
    EXPECT_FALSE(gun->buyMagazine(true, true)) << "a full reserve buys nothing";

    // With false the stored 999 stays as it is and just the gun in memory changes.
    gun->setBulletCount(0, false);
    // Without storing, memory and store drift apart: the cash in memory is 19976 while the store
    // still has 19988.
    EXPECT_TRUE(gun->buyMagazine(false, false));
    EXPECT_EQ(gun->getBulletCount(), 30);
    EXPECT_EQ(Player::getCoins(), 20000 - 24);
    EXPECT_EQ(m_java->intAt(SaveKeys::CASH), 20000 - 12)
        << "a battle purchase is stored at the next save point";
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_BULLET_N, 3)), 999);

    EXPECT_TRUE(gun->buyMagazine(false, true));
    EXPECT_EQ(Player::getCoins(), 20000 - 24) << "a free magazine costs nothing";

    // One short of the price. The reserve stays at 60, the sum of the two magazines bought since
    // it was emptied.
    Player::setCash(11);
    EXPECT_FALSE(gun->buyMagazine(true, false));
    EXPECT_EQ(gun->getBulletCount(), 60);
    EXPECT_EQ(Player::getCoins(), 11);
}

TEST_F(GunDataTest, AReloadTakesItsTimeAndFillsTheMagazineFromTheReserve) {
    engine::RefPtr<GunData> gun = ownedGun(100, 5);
    ASSERT_TRUE(gun->reload());
    EXPECT_TRUE(gun->isReloading());
    EXPECT_FALSE(gun->reload()) << "one reload at a time";
    EXPECT_FALSE(gun->fireBullet()) << "no shot while reloading";
    EXPECT_EQ(m_probe->signals, std::vector<SIGNAL>{SIG_RELOAD});

    // The reload takes 2 s: 1.9 s change nothing, and 2.1 s in total complete it.
    frame(1.9f);
    EXPECT_EQ(gun->getBulletInMagazineCount(), 5);
    frame(0.2f);
    EXPECT_FALSE(gun->isReloading());
    // The magazine needs 30 - 5 = 25 bullets, which leaves 75 of the 100 in reserve. They move at
    // the end of the reload, not bit by bit.
    EXPECT_EQ(gun->getBulletInMagazineCount(), 30);
    EXPECT_EQ(gun->getBulletCount(), 75);
    EXPECT_EQ(m_probe->signals, (std::vector<SIGNAL>{SIG_RELOAD, SIG_AMMO_CHANGED, SIG_RELOAD_DONE}));
    EXPECT_FALSE(gun->reload()) << "a full magazine needs no reload";
}

TEST_F(GunDataTest, ACancelledReloadNeverFinishes) {
    engine::RefPtr<GunData> gun = ownedGun(100, 5);
    ASSERT_TRUE(gun->reload());
    gun->cancelReload();
    EXPECT_FALSE(gun->isReloading());
    // Longer than the whole reload, so a timer left behind would have filled the magazine.
    frame(3.f);
    EXPECT_EQ(gun->getBulletInMagazineCount(), 5);
    EXPECT_EQ(m_probe->signals, (std::vector<SIGNAL>{SIG_RELOAD, SIG_RELOAD_CANCEL}));
}

TEST_F(GunDataTest, AnEmptyReserveReloadsOnlyWithUnlimitedAmmunition) {
    engine::RefPtr<GunData> gun = ownedGun(0, 3);
    EXPECT_FALSE(gun->reload());
    GameData::enableBuffer(BUF_UNLIMITED_AMMO);
    ASSERT_TRUE(gun->reload());
    frame(2.1f);
    EXPECT_EQ(gun->getBulletInMagazineCount(), 30);
    EXPECT_EQ(gun->getBulletCount(), 0) << "unlimited ammunition leaves the reserve alone";
}

TEST_F(GunDataTest, ShotsCountWhileTheMagazineHoldsBullets) {
    GunData* gun = ownedGun(100, 1);
    // The last bullet starts the reload inside fireBullet before the shot is announced, which is
    // why SIG_RELOAD comes ahead of SIG_FIRE.
    EXPECT_TRUE(gun->fireBullet());
    EXPECT_EQ(gun->getMissionBulletUsedCount(), 1);
    EXPECT_TRUE(gun->isReloading()) << "the last bullet starts a reload";
    EXPECT_EQ(m_probe->signals, (std::vector<SIGNAL>{SIG_RELOAD, SIG_FIRE}));

    // With nothing in magazine or reserve there is no shot to count and no reload to start.
    GunData* dry = ownedGun(0, 0);
    EXPECT_FALSE(dry->fireBullet());
    EXPECT_FALSE(dry->isReloading());
    EXPECT_EQ(dry->getMissionBulletUsedCount(), 0);
}

TEST_F(GunDataTest, InstantReloadRefillsAtOnce) {
    GameData::enableBuffer(BUF_INSTANT_RELOAD);
    GunData* last = ownedGun(100, 1);
    // The shot empties the magazine and the refill follows at once, so it ends at 30 and not at
    // 29.
    EXPECT_TRUE(last->fireBullet());
    EXPECT_EQ(last->getMissionBulletUsedCount(), 1);
    EXPECT_EQ(last->getBulletInMagazineCount(), 30) << "the last bullet leaves a full magazine";
    EXPECT_FALSE(last->isReloading());

    // Here the refill comes before the shot: 30 bullets leave the reserve of 100, then one is
    // fired, giving 29 and 70.
    GunData* empty = ownedGun(100, 0);
    EXPECT_TRUE(empty->fireBullet()) << "an empty magazine refills and the shot takes one bullet";
    EXPECT_EQ(empty->getBulletInMagazineCount(), 29);
    EXPECT_EQ(empty->getBulletCount(), 70);
    EXPECT_EQ(empty->getMissionBulletUsedCount(), 1);
}

TEST_F(GunDataTest, TheReloadSoundFillsTheReloadTime) {
    EXPECT_EQ(GunData::reloadSoundCount(2.0f), 3);  // (2000 - 50) / 550
    // 450 / 550 comes to 0 and a time of 0 gives less still, so the count is raised to at least 1.
    EXPECT_EQ(GunData::reloadSoundCount(0.5f), 1);
    EXPECT_EQ(GunData::reloadSoundCount(0.f), 1);
}

TEST_F(GunDataTest, GunsCoolByOnePointPerHundredSeconds) {
    const struct {
        float stored;
        int64_t age;
        float expected;
    } cases[] = {
        {40.f, 1000, 30.f}, {40.f, 5000, 0.f}, {40.f, -500, 40.f},  // the clock went back: no heating
    };
    // 1000 s cool by 10 points, from 40 to 30. 5000 s would cool by 50, so the heat stops at 0. A
    // negative age of 500 s would add 5 and is ignored.
    for (const auto& c : cases) {
        m_java->values[gunKey(SaveKeys::GUN_OVERHEAT_N, 4)] = JavaValue(c.stored);
        SaveStore::setTime(gunKey(SaveKeys::GUN_OVERHEAT_TIME_N, 4), m_wallNow - c.age);
        GunData::refreshOverheatPercent();
        EXPECT_FLOAT_EQ(m_java->floatAt(gunKey(SaveKeys::GUN_OVERHEAT_N, 4)), c.expected) << c.age;
        // The time stamp must move to now, or the next refresh would cool for the same seconds
        // again.
        EXPECT_EQ(SaveStore::getTime(gunKey(SaveKeys::GUN_OVERHEAT_TIME_N, 4)), m_wallNow);
    }
}

TEST_F(GunDataTest, FiftyMagazinesHeatAColdGunFully) {
    GunData* gun = ownedGun(999, 30);
    for (int i = 0; i < 25 * 30; ++i) {
        // Topping up before every shot keeps the magazine from running empty, which would start a
        // reload and block the next shot.
        gun->setBulletInMagazineCount(30);
        ASSERT_TRUE(gun->fireBullet());
    }
    // The result tells whether the gun is fully hot. 750 shots are 25 of the 50 magazines, so the
    // heat is 50 and the answer is false.
    EXPECT_FALSE(gun->calcOverHeatPercent());
    EXPECT_FLOAT_EQ(gun->getOverheatPercent(), 50.f);

    // The heat goes into the stored value and the shot count returns to 0, so the next 750 shots
    // add 50 to the saved 50.
    gun->saveOverheatPercent();
    EXPECT_FLOAT_EQ(m_java->floatAt(gunKey(SaveKeys::GUN_OVERHEAT_N, 3)), 50.f);
    EXPECT_EQ(gun->getMissionBulletUsedCount(), 0);
    for (int i = 0; i < 25 * 30; ++i) {
        gun->setBulletInMagazineCount(30);
        gun->fireBullet();
    }
    EXPECT_TRUE(gun->calcOverHeatPercent()) << "shots after a save add to the saved heat";
    EXPECT_FLOAT_EQ(gun->getOverheatPercent(), 100.f);
    EXPECT_EQ(gun->getCooldownPrice(), 500);
    gun->cooldown();
    EXPECT_FLOAT_EQ(gun->getOverheatPercent(), 0.f);
    EXPECT_FLOAT_EQ(m_java->floatAt(gunKey(SaveKeys::GUN_OVERHEAT_N, 3)), 0.f);
}

TEST_F(GunDataTest, TheCooldownPriceFollowsTheHeat) {
    GunData* gun = ownedGun(0, 0);
    gun->setOverheatPercent(33.f);
    // 33 % of the full price of 500.
    EXPECT_EQ(gun->getCooldownPrice(), 165);
    EXPECT_EQ(gun->getCooldownFullPrice(), 500);
}

TEST_F(GunDataTest, StarsOfTheArmouryBars) {
    GunData* gun = ownedGun(0, 0);
    EXPECT_EQ(gun->getDamageStarCount(), 10);          // 12 - 2
    EXPECT_EQ(gun->getFatalRateStarCount(), 15);       // 0.1 x 150
    // Counts are whole numbers. The reload bar reads the level after the one asked for: 1.8 s at
    // level 0, and 1.6 s for the next level, where 19.33 is cut to 19.
    EXPECT_EQ(gun->getFiringRateStarCount(), 15);      // 300 / 20
    EXPECT_EQ(gun->getReloadTimeStarCount(), 18);      // 30 - 1.8 / 0.15
    EXPECT_EQ(gun->getNextDamageStarCount(), 12);      // level 1: 14 - 2
    EXPECT_EQ(gun->getNextReloadTimeStarCount(), 19);  // 30 - 1.6 / 0.15 = 19.33
    EXPECT_EQ(gun->getBaseFiringRateStarCount(), 15);
    EXPECT_EQ(gun->getAccurStarCount(), 0);
}

TEST_F(GunDataTest, AVsLevelReadsTheVsTableAndStoresNothing) {
    JsonNode vs = weapons();
    vs["3"]["dmg"] = {50, 60, 70, 80};
    GunData::initFromJson(vs, true);
    GunData* gun = ownedGun(0, 0);
    // create with a gun makes a separate record, so changing the level of the copy cannot reach
    // the original.
    GunData* copy = GunData::create(gun);
    // With true the level takes its values from the VS table and is not stored.
    copy->setLevel(3, true);
    EXPECT_FLOAT_EQ(copy->getDamage(), 80.f);
    // The ordinary rule gives 0 at level 3, but the copy keeps the 2000 it had at level 0.
    EXPECT_EQ(copy->getUpgradeCash(), gun->getUpgradeCash()) << "the upgrade cash is left as it was";
    EXPECT_FLOAT_EQ(gun->getDamage(), 12.f) << "the copy is its own record";
    EXPECT_FALSE(m_java->has(gunKey(SaveKeys::GUN_LEVEL_N, 3)));
    // With false the same level reads the ordinary table again, where the damage is 18.
    copy->setLevel(3, false);
    EXPECT_FLOAT_EQ(copy->getDamage(), 18.f);
}

TEST_F(GunDataTest, TheSavePointStoresTheBattleState) {
    GunData* gun = ownedGun(100, 10);
    // The shot lowers the magazine from 10 to 9 in memory; the reserve is untouched.
    gun->fireBullet();
    // With false the 250 stay in memory. Saving the gun has to write the player's cash as well,
    // giving 20250.
    Player::changeCoin(250, false);
    gun->save();
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_BULLET_N, 3)), 100);
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_BULLET_CLIP_N, 3)), 9);
    EXPECT_EQ(m_java->intAt(gunKey(SaveKeys::GUN_LEVEL_N, 3)), 0);
    EXPECT_EQ(m_java->intAt(SaveKeys::CASH), 20250);
    // The heat's time stamp is written along with the rest, so later cooling counts from this
    // moment.
    EXPECT_EQ(SaveStore::getTime(gunKey(SaveKeys::GUN_OVERHEAT_TIME_N, 3)), m_wallNow);
}

}  // namespace
