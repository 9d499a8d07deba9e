/*
 * Checks the Player profile itself: starting values, the two currencies, experience and levels,
 * the rating prompt, purchases, settings, account and name. The tests run on the DataTest fixture,
 * change Player through its operations and compare the getters with the store behind m_java. The
 * two can differ for a while, since some changes stay in memory until a later save and the store
 * can be altered behind Player's back. Calling startProfile() again loads the store afresh, which
 * shows whether a value was really kept.
 */
#include <gtest/gtest.h>

#include <climits>

#include "DataTest.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "frame/Utils.h"

using platform::JavaValue;

namespace {

using PlayerTest = DataTest;

TEST_F(PlayerTest, ANewProfileStartsFromTheDefaults) {
    EXPECT_EQ(Player::getDiamonds(), 20);
    EXPECT_EQ(Player::getCoins(), 20000);
    EXPECT_EQ(Player::getLevel(), 1);
    EXPECT_EQ(Player::getExp(), 0);
    EXPECT_EQ(Player::getAidCount(), 2);
    EXPECT_EQ(Player::getGrenadeCount(), 2);
    EXPECT_EQ(Player::getArmorLevel(), 1);
    EXPECT_EQ(Player::getMaxArmor(), 50);
    EXPECT_EQ(Player::getCurrentStamina(), 30);
    EXPECT_EQ(Player::getBattleRank(), 1);
    EXPECT_FALSE(Player::isGuideMissionFinished());
    EXPECT_FALSE(Player::isGuideEquipFinished());
    // An empty slot is -1 because 0 is a valid buff index.
    for (int slot = 0; slot < Player::EQUIP_SLOT_COUNT; ++slot)
        EXPECT_EQ(Player::getEquipBuffIndex(slot), -1);
}

TEST_F(PlayerTest, ASpendBeyondTheBalanceIsRefused) {
    // A spend is refused whole, not cut down to the balance: -21 from 20 changes nothing, while
    // -20 may bring it to exactly 0.
    EXPECT_FALSE(Player::changeDiamond(-21));
    EXPECT_EQ(Player::getDiamonds(), 20);
    EXPECT_FALSE(m_java->has(SaveKeys::COINS)) << "nothing is stored";
    EXPECT_TRUE(Player::changeDiamond(-20));
    EXPECT_EQ(Player::getDiamonds(), 0);
    EXPECT_EQ(m_java->intAt(SaveKeys::COINS), 0);

    EXPECT_FALSE(Player::changeCoin(-20001, true));
    EXPECT_EQ(Player::getCoins(), 20000);
    EXPECT_TRUE(Player::changeCoin(-20000, true));
    EXPECT_EQ(Player::getCoins(), 0);
}

TEST_F(PlayerTest, DiamondsAreReadBackFromTheStoreBeforeAChange) {
    m_java->values[SaveKeys::COINS] = JavaValue(5);  // another writer
    // The getter still answers 20 from memory. changeDiamond() loads the 5 first, refuses to take
    // 6 from it and leaves 5 as the balance in memory, so even a refused change can alter what the
    // getter returns.
    EXPECT_EQ(Player::getDiamonds(), 20);
    EXPECT_FALSE(Player::changeDiamond(-6));
    EXPECT_EQ(Player::getDiamonds(), 5);
    EXPECT_TRUE(Player::changeDiamond(10));
    EXPECT_EQ(Player::getDiamonds(), 15);
}

TEST_F(PlayerTest, CashChangedWithoutSavingWaitsForTheSavePoint) {
    EXPECT_TRUE(Player::changeCoin(20, false));
    EXPECT_EQ(Player::getCoins(), 20020);
    EXPECT_FALSE(m_java->has(SaveKeys::CASH));
    // A change of 0 with saving on writes the whole balance, including the 20 added earlier
    // without saving.
    EXPECT_TRUE(Player::changeCoin(0, true));
    EXPECT_EQ(m_java->intAt(SaveKeys::CASH), 20020);
}

TEST_F(PlayerTest, AnEarnThatWouldOverflowStopsAtTheLargestBalance) {
    // Only 5 below the limit, so adding 100 has to be checked before the sum is made: signed
    // overflow is undefined in C++.
    Player::setCash(INT_MAX - 5);
    EXPECT_TRUE(Player::changeCoin(100, true));
    EXPECT_EQ(Player::getCoins(), INT_MAX);
    // setCoin() sets the diamonds, which is why changeDiamond() and getDiamonds() follow it.
    Player::setCoin(INT_MAX - 1);
    EXPECT_TRUE(Player::changeDiamond(INT_MAX));
    EXPECT_EQ(Player::getDiamonds(), INT_MAX);
    EXPECT_TRUE(Player::changeDiamond(-INT_MAX));
    EXPECT_EQ(Player::getDiamonds(), 0);
}

TEST_F(PlayerTest, EachLevelNeedsMoreExperience) {
    // Level 1 stands apart with 50. From level 2 on the steps between needs are 550, 650, 750 and
    // 850, each 100 larger than the last.
    const int needs[] = {50, 750, 1300, 1950, 2700, 3550};
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(Player::getLevelExp(level), needs[level - 1]) << level;
    // Levels below 1 are possible arguments: 0 gets the need of level 1.
    EXPECT_EQ(Player::getLevelExp(0), 50);
    EXPECT_EQ(Player::getLevelExp(INT_MAX), INT_MAX) << "huge levels do not overflow";
}

TEST_F(PlayerTest, ExperienceRaisesAsManyLevelsAsItCovers) {
    // Each level takes its need out of the experience and the rest carries over: 2099 - 50 - 750
    // leaves 1299, one short of the 1300 for level 4.
    const struct {
        int delta;
        int level;
        int exp;
    } cases[] = {
        {49, 1, 49},     {50, 2, 0}, {799, 2, 749}, {800, 3, 0},  // 50 + 750: a need met exactly is met
        {2100, 4, 0},                                             // 50 + 750 + 1300
        {2099, 3, 1299},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        // Each row has to start from level 1 with no experience, or the gains of the row before
        // would be added in.
        m_java->values.clear();
        startProfile();
        Player::changeExp(c.delta);
        EXPECT_EQ(Player::getLevel(), c.level);
        EXPECT_EQ(Player::getExp(), c.exp);
        EXPECT_EQ(m_java->intAt(SaveKeys::EXP), c.exp);
        // The store began empty, so the level key is expected only after a level was gained.
        if (c.level > 1) {
            EXPECT_EQ(m_java->intAt(SaveKeys::LEVEL), c.level);
        }
    }
}

TEST_F(PlayerTest, LevelUpRewardsGrowEveryFiveLevels) {
    // Cash is 1000 x (level / 5 + 1) in whole numbers, so 27 gives 6000. Diamonds go 4, 10, 20 and
    // stay at 20 from level 10 on.
    const struct {
        int level;
        int cash;
        int diamonds;
    } cases[] = {{2, 1000, 4},   {4, 1000, 4},   {5, 2000, 10}, {9, 2000, 10},
                 {10, 3000, 20}, {14, 3000, 20}, {27, 6000, 20}};
    for (const auto& c : cases) {
        Player::setLevel(c.level);
        EXPECT_EQ(Player::getLevelUpgradeRewardCash(), c.cash) << c.level;
        EXPECT_EQ(Player::getLevelUpgradeRewardDiamond(), c.diamonds) << c.level;
    }
    Player::setLevel(1);
    EXPECT_FALSE(Player::isReachSpecialLevel());
    Player::setLevel(2);
    EXPECT_TRUE(Player::isReachSpecialLevel());
}

TEST_F(PlayerTest, TheRatingPromptWaitsForLevelThreeAndAfterARefusalForAHigherLevel) {
    for (int level : {1, 2}) {
        Player::setLevel(level);
        EXPECT_FALSE(Player::isOkayToShowRate()) << level;
    }
    Player::setLevel(3);
    EXPECT_TRUE(Player::isOkayToShowRate());
    // The refusal is tied to the level at which it was given: 5 stays quiet and 6 asks again. A
    // click on the prompt ends it for good, even at level 40.
    Player::setLevel(5);
    Player::rateCanceled();
    EXPECT_FALSE(Player::isOkayToShowRate());
    Player::setLevel(6);
    EXPECT_TRUE(Player::isOkayToShowRate());
    Player::rateClicked();
    Player::setLevel(40);
    EXPECT_FALSE(Player::isOkayToShowRate());
}

TEST_F(PlayerTest, PurchaseTotalsAddUp) {
    Player::addPaidCash(150000);
    Player::addPaidCash(600000);
    Player::addPaidDiamond(300);
    EXPECT_EQ(Player::getPaidCash(), 750000);
    EXPECT_EQ(Player::getPaidDiamond(), 300);
    // The totals alone do not make the player a paying one; setPaid() is a separate step.
    EXPECT_FALSE(Player::isPaid());
    Player::setPaid();
    EXPECT_TRUE(Player::isPaid());
    // The setter holds 7 at the top level, 3.
    Player::setVipLevel(7);
    EXPECT_EQ(Player::getVipLevel(), 3);
}

TEST_F(PlayerTest, SettingsAreStored) {
    Player::setSensitivity(2.f);
    Player::setSoundEnabled(false);
    Player::setMusicEnabled(false);
    Player::setNotificationEnabled(false);
    // Loads the settings again, so the checks below see stored values and not what the setters
    // left in memory.
    startProfile();
    EXPECT_FLOAT_EQ(Player::getSensitivity(), 2.f);
    EXPECT_FALSE(Player::isSoundEnabled());
    EXPECT_FALSE(Player::isMusicEnabled());
    EXPECT_FALSE(Player::isNotificationEnabled());
}

TEST_F(PlayerTest, TheAccountKeyIsKeptInTheProtectedStoreOnly) {
    Player::setPlayerID("u-31");
    Player::setPassword("k-7f3a");
    EXPECT_EQ(Player::getPlayerID(), "u-31");
    EXPECT_EQ(Player::getPassword(), "k-7f3a");
    EXPECT_EQ(Utils::getUserID(), "u-31");
    EXPECT_EQ(Utils::getPassword(), "k-7f3a");
    // The secure map is apart from the plain values, so this shows where the key went, and the
    // loops below show that it reached neither the plain store nor the log.
    EXPECT_EQ(m_java->secure.at(SaveKeys::USER_KEY), "k-7f3a");
    for (const auto& [key, value] : m_java->values)
        EXPECT_NE(value, JavaValue(std::string("k-7f3a"))) << key << " holds the key in the plain store";
    for (const std::string& line : m_log)
        EXPECT_EQ(line.find("k-7f3a"), std::string::npos) << line;
    EXPECT_EQ(Player::getDevicedID(), "device-1");
}

TEST_F(PlayerTest, AnEmptyNameShowsTheLocalisedDefault) {
    // No name has been set yet, so the getter supplies the default text itself.
    EXPECT_EQ(Player::getPlayerName(), "Survivor");
    Player::setPlayerName("Mara");
    EXPECT_EQ(Player::getPlayerName(), "Mara");
    EXPECT_EQ(m_java->textAt(SaveKeys::PLAYER_NAME), "Mara");
}

TEST_F(PlayerTest, ForbiddenNamesMatchExactly) {
    // The list is assigned directly to pin the rule: the whole name is compared, with case and
    // spaces counting, so "Admin", "admin " and the shorter "adm" all pass.
    Player::s_forbiddenNames = {"admin", "gm"};
    EXPECT_FALSE(Player::isNameAllowed("admin"));
    EXPECT_FALSE(Player::isNameAllowed("gm"));
    EXPECT_TRUE(Player::isNameAllowed("Admin"));
    EXPECT_TRUE(Player::isNameAllowed("admin "));
    EXPECT_TRUE(Player::isNameAllowed("adm"));
    EXPECT_TRUE(Player::isNameAllowed(""));

    // From here the list comes from the game data instead of the two names above.
    Player::initForbiddenName();  // the pack's list
    EXPECT_FALSE(Player::isNameAllowed("administrator"));
    EXPECT_TRUE(Player::isNameAllowed("Survivor"));
}

}  // namespace
