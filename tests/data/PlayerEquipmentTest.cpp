/*
 * Checks the side of Player that deals with battles and gear: the stamina bar, battle rank,
 * armour, buffs, slots, consumable items and the recommended gun. Values go into the Java-side
 * store held by m_java, startProfile() loads them into Player, and the results are judged by the
 * getters and often by what reached the store as well. A value put into the store after
 * startProfile() shows only through a call that reads the store itself. Stamina results also
 * depend on m_wallNow, which advance() moves forward.
 */
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"

using platform::JavaValue;

namespace {

class PlayerEquipmentTest : public DataTest {
protected:
    // Clearing first keeps several calls within one test independent, because keys not set here
    // fall back to their defaults. The diamonds go under COINS, the key that holds diamonds rather
    // than coins. startProfile() has to come last, since it loads what the lines above stored.
    void profile(int stamina, int rank, int missions, int diamonds = 20) {
        m_java->values.clear();
        m_java->values[SaveKeys::CURRENT_STAMINA] = JavaValue(stamina);
        m_java->values[SaveKeys::BATTLE_RANK] = JavaValue(rank);
        m_java->values[SaveKeys::MISSION_COUNT] = JavaValue(missions);
        m_java->values[SaveKeys::COINS] = JavaValue(diamonds);
        startProfile();
    }
};

TEST_F(PlayerEquipmentTest, EnergyCostAndFullAmountFollowRankAndMissions) {
    // The full bar is not a fixed multiple of the cost: 30 / 10 is 3 battles, 288 / 48 is 6 and
    // 1000 / 200 is 5.
    profile(30, 1, 0);
    EXPECT_EQ(Player::getStaminaCost(), 10);
    EXPECT_EQ(Player::getFullStamina(), 30);
    profile(30, 20, 300);
    EXPECT_EQ(Player::getStaminaCost(), 48);
    EXPECT_EQ(Player::getFullStamina(), 288);
    profile(30, 500, 5000);
    EXPECT_EQ(Player::getStaminaCost(), 200);
    EXPECT_EQ(Player::getFullStamina(), 1000);
}

TEST_F(PlayerEquipmentTest, EnergyComesBackOnePointEveryThreeMinutes) {
    profile(10, 1, 0);
    // 400 s hold two whole periods of 180 s, so 10 + 2 = 12, and the 40 s left over stay on the
    // period.
    Player::setCurrentStaminaTime(m_wallNow - 400);
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStamina(), 12);
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow - 40) << "the part of a period already run is kept";
    EXPECT_EQ(m_java->intAt(SaveKeys::CURRENT_STAMINA), 12);

    advance(100);  // 140 s into the period: no point yet
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStamina(), 12);
    // 140 + 40 = 180 s, exactly one period, which already counts as a point.
    advance(40);
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStamina(), 13);

    // A day holds 480 periods, far more than the 17 points missing, so the bar stops at 30 and the
    // surplus is dropped.
    advance(24 * 3600);  // a day away: full, and the period starts now
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStamina(), 30);
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow);
    advance(1000);
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow - 1000) << "a full bar does not move the period";
}

TEST_F(PlayerEquipmentTest, ABackwardsClockGivesNoEnergy) {
    profile(10, 1, 0);
    // The period starts an hour in the future, so the elapsed time is -3600 s. Dividing that by
    // 180 without a check would take 20 points away.
    Player::setCurrentStaminaTime(m_wallNow + 3600);
    Player::resetStamina();
    EXPECT_EQ(Player::getCurrentStamina(), 10);
}

TEST_F(PlayerEquipmentTest, EnteringABattleTakesItsCost) {
    profile(30, 1, 0);
    // The bar is full, so these 5000 s earned nothing. If the battle kept the old start, the next
    // resetStamina() would count 27 periods and hand back the points just spent.
    Player::setCurrentStaminaTime(m_wallNow - 5000);
    Player::enterBattle();
    EXPECT_EQ(Player::getCurrentStamina(), 20);
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow) << "a full bar starts its period with the battle";
    // At 20 of 30 a period is already running, so this battle leaves its start alone and the 60 s
    // are not lost.
    advance(60);
    Player::enterBattle();
    EXPECT_EQ(Player::getCurrentStamina(), 10);
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow - 60);
    // The first of these two calls takes the last 10 points and the second finds the bar empty.
    Player::enterBattle();
    Player::enterBattle();
    EXPECT_EQ(Player::getCurrentStamina(), 0) << "never below zero";
    // Besides adding the point, this restarts the period: its start moves from 60 s ago to now.
    Player::restoreOneStamia();
    EXPECT_EQ(Player::getCurrentStamina(), 1);
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow);
}

TEST_F(PlayerEquipmentTest, ARefillCostsDiamondsForTheMissingEnergy) {
    // 12 points are missing, but 18 still covers the battle cost of 10, so the price is 0.
    profile(18, 1, 0);
    EXPECT_EQ(Player::getStamiaRestoreGold(), 0) << "enough for a battle: no refill offered";

    profile(5, 1, 0);
    // The divisor lies just under 5/3, so the quotient comes out slightly above 15 and rounds up
    // to 16. Those 16 diamonds buy 16 x 1.6666666 = 26 whole points, and 5 + 26 is cut to 30.
    EXPECT_EQ(Player::getStamiaRestoreGold(), 16);  // ceil(25 / 1.6666666)
    EXPECT_TRUE(Player::restoreStamina());
    EXPECT_EQ(Player::getDiamonds(), 4);
    EXPECT_EQ(Player::getCurrentStamina(), 30) << "26 points, held at the full 30";
    EXPECT_EQ(Player::getCurrentStaminaTime(), m_wallNow);

    // One diamond short of the price: the refusal leaves both the diamonds and the stamina as they
    // were.
    profile(5, 1, 0, 15);
    EXPECT_EQ(Player::getStamiaRestoreGold(), 16);
    EXPECT_FALSE(Player::restoreStamina());
    EXPECT_EQ(Player::getDiamonds(), 15);
    EXPECT_EQ(Player::getCurrentStamina(), 5);
}

TEST_F(PlayerEquipmentTest, BattleExperienceRaisesTheRankOneStepAtATime) {
    // Experience is a running total that a new rank does not reduce. 250 is also past the 200
    // needed to leave rank 2, yet a call climbs one rank at most, so adding 0 is enough to take
    // the next step.
    Player::addBattleExp(250);
    EXPECT_EQ(Player::getBattleRank(), 2);
    EXPECT_EQ(Player::getBattleExp(), 250);
    EXPECT_EQ(Player::getCurrentRankExp(), 150);
    EXPECT_EQ(Player::getNextRankExp(), 200);
    Player::addBattleExp(0);
    EXPECT_EQ(Player::getBattleRank(), 3);
    EXPECT_EQ(m_java->intAt(SaveKeys::BATTLE_RANK), 3);

    m_java->values[SaveKeys::BATTLE_RANK] = JavaValue(500);
    m_java->values[SaveKeys::BATTLE_EXP] = JavaValue(49999);
    startProfile();
    Player::addBattleExp(10);
    EXPECT_EQ(Player::getBattleRank(), 500) << "the highest rank";
}

TEST_F(PlayerEquipmentTest, RankRewardsAndTitles) {
    // The reward is 1000 x (rank / 5 + 1) in whole numbers, so 449 gives 90 x 1000. The title is
    // rank / 25 + 1, held at 19: rank 500 would otherwise give 21.
    const struct {
        int rank;
        int reward;
        int title;
    } cases[] = {{1, 1000, 1},     {4, 1000, 1},     {5, 2000, 1},     {25, 6000, 2},
                 {449, 90000, 18}, {450, 91000, 19}, {500, 101000, 19}};
    for (const auto& c : cases) {
        m_java->values[SaveKeys::BATTLE_RANK] = JavaValue(c.rank);
        startProfile();
        EXPECT_EQ(Player::getRankUpgradeRewardCoin(), c.reward) << c.rank;
        EXPECT_EQ(Player::getBattleTitleRank(), c.title) << c.rank;
    }
}

TEST_F(PlayerEquipmentTest, TallyAndLocalBattleLevel) {
    Player::addBattleWon();
    Player::addBattleWon();
    Player::addBattleLost();
    EXPECT_EQ(Player::getBattleWon(), 2);
    EXPECT_EQ(m_java->intAt(SaveKeys::BATTLE_LOST), 1);
    // The level starts at 1, so 20 steps would reach 21 without the limit of 15.
    for (int i = 0; i < 20; ++i)
        Player::upgradeLocalBattleLevel();
    EXPECT_EQ(Player::getLocalBattleLevel(), 15);
    // Neither battles won nor the local level opens the battle mode; the first boss does.
    EXPECT_FALSE(Player::isBattleModeUnlocked());
    Player::addBossCount();
    EXPECT_TRUE(Player::isBattleModeUnlocked());
}

TEST_F(PlayerEquipmentTest, ArmourPrices) {
    // A level costs 2 more than the one before up to 10, 4 more up to 20 and 6 more after that:
    // level 15 is 20 + 5 x 4 = 40 and level 25 is 60 + 5 x 6 = 90.
    const struct {
        int level;
        int price;
    } upgrades[] = {{1, 2}, {10, 20}, {11, 24}, {15, 40}, {20, 60}, {21, 66}, {25, 90}};
    for (const auto& c : upgrades) {
        Player::setArmorLevel(c.level);
        EXPECT_EQ(Player::getArmorUpgradePrice(), c.price) << c.level;
    }
    Player::setArmorLevel(10);
    // 30 points for 1500 is 50 a point. The profile is at level 1, where getArmor() gives 0, so
    // the price has to work from the stored armour and not from that getter.
    Player::setArmor(110);  // 30 of 140 missing
    EXPECT_EQ(Player::getArmorRepairPrice(), 1500);
    Player::setArmor(140);
    EXPECT_EQ(Player::getArmorRepairPrice(), 0);
    Player::setArmor(500);  // more than the maximum costs nothing, not a negative price
    EXPECT_EQ(Player::getArmorRepairPrice(), 0);
}

TEST_F(PlayerEquipmentTest, ArmourCountsFromLevelFiveAndUpgradesFillIt) {
    Player::setArmor(20);
    // Below level 5 the armour is hidden, not lost: the 20 points are back once the level is
    // reached.
    Player::setLevel(4);
    EXPECT_EQ(Player::getArmor(), 0);
    Player::setLevel(5);
    EXPECT_EQ(Player::getArmor(), 20);
    Player::repairArmor();
    EXPECT_EQ(Player::getArmor(), 50);
    Player::upgradeArmor();
    EXPECT_EQ(Player::getArmorLevel(), 2);
    EXPECT_EQ(Player::getArmor(), 60);
    EXPECT_EQ(m_java->intAt(SaveKeys::ARMOR_LEVEL), 2);
    EXPECT_EQ(m_java->intAt(SaveKeys::ARMOR), 60);
    // Upgrades past the last level change nothing. The maximum is 50 plus 10 for each armour level
    // above 1, so 300 belongs to level 26.
    for (int i = 0; i < 40; ++i)
        Player::upgradeArmor();
    EXPECT_EQ(Player::getArmorLevel(), Player::ARMOR_MAX_LEVEL);
    EXPECT_EQ(Player::getArmor(), 300);
}

TEST_F(PlayerEquipmentTest, BuffsUnlockByCountOrByLevel) {
    Player::setLevel(3);
    EXPECT_FALSE(Player::isBuffUnlocked(BUF_PIERCING));
    Player::buyBuff(BUF_PIERCING);
    EXPECT_TRUE(Player::isBuffUnlocked(BUF_PIERCING));
    EXPECT_EQ(m_java->intAt(SaveStore::key(SaveKeys::BUFF_N, 1)), 1);
    EXPECT_TRUE(Player::isBuffUnlocked(BUF_FIRE_RATE));
    EXPECT_FALSE(Player::isBuffUnlocked(BUF_CASH));
    // The result is a buff index, not a count. It does not mean that each lower index is open:
    // BUF_PIERCING, index 1, was locked at this same level until it was bought.
    EXPECT_EQ(Player::getMaxUnlockedBuffer(), 4);
    Player::setLevel(1);
    EXPECT_EQ(Player::getMaxUnlockedBuffer(), 2);
    Player::setLevel(6);
    EXPECT_EQ(Player::getMaxUnlockedBuffer(), 7);
    EXPECT_FALSE(Player::isBuffUnlocked(8));
    EXPECT_EQ(Player::getBuffPrice(0), 1900);
    EXPECT_EQ(Player::getBuffUnlockLevel(7), 6);

    Player::addBuf(BUF_EXP, 3);
    Player::addBuf(BUF_EXP, -1);
    EXPECT_EQ(Player::getBuffCount(BUF_EXP), 2);
    Player::setBufCount(BUF_EXP, 9);
    EXPECT_EQ(m_java->intAt(SaveStore::key(SaveKeys::BUFF_N, 6)), 9);
}

TEST_F(PlayerEquipmentTest, SlotsAndTheSecondGun) {
    // Two calls more than there are unlocks, so the count has to stop at 4 in memory and in the
    // store.
    for (int i = 0; i < 6; ++i)
        Player::unlockEquipBox();
    EXPECT_EQ(Player::getEquipUnlockCount(), 4);
    EXPECT_EQ(m_java->intAt(SaveKeys::EQUIP_UNLOCK_COUNT), 4);
    Player::equipBuff(2, BUF_FATAL);
    EXPECT_EQ(Player::getEquipBuffIndex(2), BUF_FATAL);
    Player::equipBuff(2, -1);
    EXPECT_EQ(Player::getEquipBuffIndex(2), -1);
    // Both calls are ignored. The missing key for slot 5 shows that a bad index does not leave a
    // stray entry in the save.
    Player::equipBuff(5, 1);  // no such slot
    Player::equipBuff(1, 9);  // no such buff
    EXPECT_EQ(Player::getEquipBuffIndex(1), -1);
    EXPECT_FALSE(m_java->has(SaveStore::key(SaveKeys::EQUIP_BUFF_N, 5)));

    Player::unlockSecondGun();
    // Gun 6 is placed in the second slot so that locking has something to clear. The reload also
    // shows that the unlock itself was stored.
    m_java->values[SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1)] = JavaValue(6);
    startProfile();
    EXPECT_TRUE(Player::isSecondGunUnlocked());
    Player::lockSecondGun();
    EXPECT_FALSE(Player::isSecondGunUnlocked());
    EXPECT_EQ(m_java->intAt(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1)), 0);
}

TEST_F(PlayerEquipmentTest, UsingAnItemMarksTheBattle) {
    Player::resetUsedAidOrGrenade();
    // Buying raises the counts from 2 to 3 without marking the battle; only a negative change
    // counts as use.
    Player::buyAid();
    Player::buyGrenade();
    EXPECT_FALSE(Player::isUsedAidOrGrenade());
    EXPECT_EQ(m_java->intAt(SaveKeys::AID), 3);
    Player::addGrenade(-1);
    EXPECT_TRUE(Player::isUsedAidOrGrenade());
    EXPECT_EQ(Player::getGrenadeCount(), 2);
    // The grenade has already set the mark, so without this reset the aid check would prove
    // nothing.
    Player::resetUsedAidOrGrenade();
    Player::addAid(-1);
    EXPECT_TRUE(Player::isUsedAidOrGrenade());
}

TEST_F(PlayerEquipmentTest, AFailedMissionMarksTheRecommendation) {
    EXPECT_FALSE(Player::isOkayToShowRecommendation());
    Player::addFailedCount();
    // The second failure leaves the stored count at 1, so it works as a flag that
    // clearFailedCount() takes down.
    Player::addFailedCount();
    EXPECT_EQ(m_java->intAt(SaveKeys::FAILED_COUNT), 1);
    EXPECT_TRUE(Player::isOkayToShowRecommendation());
    Player::clearFailedCount();
    EXPECT_FALSE(Player::isOkayToShowRecommendation());
}

TEST_F(PlayerEquipmentTest, TheRecommendedGunIsTheFirstAboveTheLevelNotOwned) {
    // Unlock levels 2, 4, 6 and so on up to 32 are set here, so the expected ids do not depend on
    // other gun data.
    for (int id = 1; id <= 16; ++id)
        GUN_PROPERTY[id][GPI_UNLOCK_LEVEL][0] = static_cast<float>(2 * id);
    Player::setLevel(5);  // guns 3 and up unlock above level 5
    EXPECT_EQ(Player::getRecommendGunIndex(), 3);
    // Written without a reload, so ownership is looked up in the store at the time of the call.
    m_java->values[SaveStore::key(SaveKeys::GUN_UNLOCKED_N, 3)] = JavaValue(true);
    EXPECT_EQ(Player::getRecommendGunIndex(), 4);
    // Level 40 is above the highest unlock level, 32, which leaves no candidate and gives -1.
    Player::setLevel(40);
    EXPECT_EQ(Player::getRecommendGunIndex(), -1);
}

}  // namespace
