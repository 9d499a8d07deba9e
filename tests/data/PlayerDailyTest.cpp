/*
 * Follows the player's profile through calendar days, rewards and counters. Each test sets the
 * wall clock and the stored preferences, starts the profile, acts through Player's static methods
 * and then checks both the values in memory and what reached the store. A profile started on an
 * empty store has 20000 coins and 20 diamonds, which is why the balances below are written as that
 * start plus a reward. Claims are repeated on purpose, as a reward must be paid once only.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataTest.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"

using platform::JavaValue;

namespace {

class PlayerDailyTest : public DataTest {
protected:
    // The profile as the last start at `last` left it, started again at `now`.
    void startAfter(int64_t last, int64_t now, int streak) {
        // Clearing the store drops coins, claims and counters of an earlier start, so a test can
        // call this in a loop and begin from the default balance each time.
        m_java->values.clear();
        const WallClock::Date day = WallClock::localDate(last);
        m_java->values[SaveKeys::LAST_YEAR] = JavaValue(day.year);
        m_java->values[SaveKeys::LAST_DAY] = JavaValue(day.dayOfYear);
        m_java->values[SaveKeys::CONSECUTIVE_COUNT] = JavaValue(streak);
        // The clock must be set before the profile starts, because the start compares the stored
        // day with the current one.
        setNow(now);
        startProfile();
    }
};

TEST_F(PlayerDailyTest, TheFirstStartEverIsANewDayWithStreakOne) {
    EXPECT_TRUE(Player::isNewDay());
    EXPECT_EQ(Player::getConsecutiveCount(), 1);
    EXPECT_EQ(m_java->intAt(SaveKeys::CONSECUTIVE_COUNT), 1);
    EXPECT_EQ(m_java->intAt(SaveKeys::LAST_YEAR), 2024);
    EXPECT_EQ(m_java->intAt(SaveKeys::LAST_DAY), WallClock::localDate(m_wallNow).dayOfYear);
}

TEST_F(PlayerDailyTest, TheStreakGoesOnOnlyAfterTheCalendarDayBefore) {
    // The streak grows only if the stored date is exactly the day before. Across New Year that
    // means the previous year and its last day, 365 for 2023 but 366 for 2024. A streak stops
    // growing at 5, whereas a stored 9 is invalid and restarts at 1. A clock set back is no new
    // day and leaves the streak alone.
    const struct {
        const char* name;
        int64_t last;
        int64_t now;
        int streak;
        bool newDay;
        int streakAfter;
    } cases[] = {
        {"the next day", localTime(2023, 2, 9), localTime(2023, 2, 10), 1, true, 2},
        {"across midnight", localTime(2023, 2, 9, 23, 59), localTime(2023, 2, 10, 0, 1), 3, true, 4},
        {"two days later", localTime(2023, 2, 10), localTime(2023, 2, 12), 2, true, 1},
        {"the same day", localTime(2023, 2, 10, 8), localTime(2023, 2, 10, 22), 2, false, 2},
        {"1 January after 31 December", localTime(2023, 12, 31), localTime(2024, 1, 1), 2, true, 3},
        {"1 January after 31 December of a leap year", localTime(2024, 12, 31), localTime(2025, 1, 1), 4,
         true, 5},
        {"1 January after another day of the year", localTime(2023, 6, 15), localTime(2024, 1, 1), 2, true,
         1},
        {"1 January two years later", localTime(2022, 12, 31), localTime(2024, 1, 1), 2, true, 1},
        {"1 March after 29 February", localTime(2024, 2, 29), localTime(2024, 3, 1), 1, true, 2},
        {"a sixth day stays at five", localTime(2023, 5, 1), localTime(2023, 5, 2), 5, true, 5},
        {"the clock set back", localTime(2023, 5, 10), localTime(2023, 5, 8), 3, false, 3},
        {"a stored streak out of range", localTime(2023, 5, 1), localTime(2023, 5, 2), 9, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAfter(c.last, c.now, c.streak);
        EXPECT_EQ(Player::isNewDay(), c.newDay);
        EXPECT_EQ(Player::getConsecutiveCount(), c.streakAfter);
    }
}

TEST_F(PlayerDailyTest, ANewDayResetsTheDailyValues) {
    // The start is on the same day as the last one, so no new day is pending while the daily
    // values are filled.
    startAfter(localTime(2023, 5, 1), localTime(2023, 5, 1, 18), 1);
    Player::useFreeSpin(1);
    Player::useFreeSpin();
    Player::setSlotsNewViewed();
    Player::getDailyReward();
    Player::addKills(250);
    Player::addBossCount();
    Player::setDailyHeroMissionFinished();
    // Four uses go one past the goal of three.
    for (int i = 0; i < 4; ++i) {
        Player::addDailyAidCount();
        Player::addDailyGrenadeCount();
    }
    Player::getDailyTaskReward(0);
    EXPECT_TRUE(Player::isDailyTaskAchieved(0));
    EXPECT_FLOAT_EQ(Player::getDailyTaskProgress(0), 1.f) << "250 kills count as 200 for today";
    EXPECT_EQ(Player::getKills(), 250);

    // Only the clock moves on here; the profile is not started again, so the reset has to come
    // from checkIsNewDay itself.
    setNow(localTime(2023, 5, 2, 9));
    // This call does the resetting and also records the new day, which is why the second call at
    // the end returns false.
    ASSERT_TRUE(Player::checkIsNewDay());
    EXPECT_FALSE(Player::isFreeSpinUsed(1));
    EXPECT_FALSE(Player::isFreeSpinUsed());
    EXPECT_TRUE(Player::isSlotsNew());
    EXPECT_FALSE(Player::isDailyRewardAchieved());
    for (int task = 0; task < Player::DAILY_TASK_COUNT; ++task) {
        EXPECT_FALSE(Player::isDailyTaskAchieved(task)) << task;
        EXPECT_FALSE(Player::isDailyTaskRewarded(task)) << task;
        EXPECT_FLOAT_EQ(Player::getDailyTaskProgress(task), 0.f) << task;
    }
    EXPECT_EQ(Player::getKills(), 250) << "lifetime counters stay";
    // The reset must reach the store too, or the next start would bring back yesterday's kills.
    EXPECT_EQ(m_java->intAt(SaveKeys::DAILY_KILL_ZOMBIE_COUNT), 0);

    EXPECT_FALSE(Player::checkIsNewDay()) << "the same day again";
}

TEST_F(PlayerDailyTest, TheLoginRewardFollowsTheStreakOncePerDay) {
    const int cash[] = {2500, 5000, 10000, 15000, 20000};
    for (int streak = 1; streak <= 5; ++streak) {
        SCOPED_TRACE(streak);
        // The stored streak is one short, because the new day adds one. For a streak of 1 the
        // stored value is 0, which also leads to 1.
        startAfter(localTime(2023, 5, 1), localTime(2023, 5, 2), streak - 1);
        ASSERT_EQ(Player::getConsecutiveCount(), streak);
        Player::getDailyReward();
        // Claiming the reward ends the new-day state as well, so it is not offered again that day.
        EXPECT_FALSE(Player::isNewDay());
        EXPECT_TRUE(Player::isDailyRewardAchieved());
        EXPECT_TRUE(m_java->boolAt(SaveKeys::DAILY_REWARD_ACHIEVED));
        EXPECT_EQ(Player::getCoins(), 20000 + cash[streak - 1]);
        // The fifth day pays 10 diamonds on top of its 20000 coins: 40000 coins and 30 diamonds in
        // all.
        EXPECT_EQ(Player::getDiamonds(), streak == 5 ? 30 : 20);
        Player::getDailyReward();
        EXPECT_EQ(Player::getCoins(), 20000 + cash[streak - 1]) << "paid once";
    }
}

TEST_F(PlayerDailyTest, DailyTasksPayTheirRewardOnce) {
    const struct {
        int task;
        std::function<void()> achieve;
        int cash;
        int diamonds;
    } cases[] = {
        {0, [] { Player::addKills(200); }, 2200, 0},
        {1, [] { Player::addBossCount(); }, 4400, 0},
        {2, [] { Player::setDailyHeroMissionFinished(); }, 8800, 0},
        {3,
         [] {
             for (int i = 0; i < 3; ++i)
                 Player::addDailyAidCount();
         },
         0, 8},
        {4,
         [] {
             for (int i = 0; i < 3; ++i)
                 Player::addDailyGrenadeCount();
         },
         0, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Each task starts from an empty store, so neither progress nor rewards of the previous
        // case add to its balance.
        m_java->values.clear();
        startProfile();
        EXPECT_FALSE(Player::isDailyTaskAchieved(c.task));
        c.achieve();
        EXPECT_TRUE(Player::isDailyTaskAchieved(c.task));
        Player::getDailyTaskReward(c.task);
        // The second claim must change nothing: task 0 ends at 22200 coins, not 24400.
        Player::getDailyTaskReward(c.task);
        EXPECT_TRUE(Player::isDailyTaskRewarded(c.task));
        EXPECT_EQ(Player::getCoins(), 20000 + c.cash);
        EXPECT_EQ(Player::getDiamonds(), 20 + c.diamonds);
    }
    // The profile of the last case is still running. It only counted grenades, so the aid count
    // starts at 0 and the fourth use goes past the goal.
    for (int i = 0; i < 4; ++i)
        Player::addDailyAidCount();
    EXPECT_FLOAT_EQ(Player::getDailyTaskProgress(3), 1.f) << "capped at three";
    // Tasks are numbered 0 to 4; an index beyond them counts as not achieved.
    EXPECT_FALSE(Player::isDailyTaskAchieved(5));
}

TEST_F(PlayerDailyTest, KillsAchievementsCountKillsThenBosses) {
    // Kills and bosses are raised separately, so a row that read the wrong counter would show: row
    // 7 is met by 6 bosses, row 1 is missed by a single kill.
    for (int i = 0; i < 6; ++i)
        Player::addBossCount();
    Player::addKills(51);
    EXPECT_TRUE(Player::isKillsAchievementAchieved(0));
    EXPECT_FALSE(Player::isKillsAchievementAchieved(1));
    // Row 1 needs 52 kills. The expected value is divided as floats, since 51 / 52 in integers
    // would be 0.
    EXPECT_FLOAT_EQ(Player::getKillsAchievementProgress(1), 51.f / 52.f);
    EXPECT_TRUE(Player::isKillsAchievementAchieved(7)) << "row 7 needs 6 bosses";
    EXPECT_FALSE(Player::isKillsAchievementAchieved(8));
    EXPECT_FLOAT_EQ(Player::getKillsAchievementProgress(6), 1.f);
    EXPECT_EQ(Player::getKillsAchievementRewardValue(7), 96000);

    Player::getKillsAchievementReward(7);
    EXPECT_TRUE(Player::isKillsAchievementRewarded(7));
    // The key is spelled out instead of being built, which pins the stored name: with another
    // name, claims already saved would no longer be found.
    EXPECT_TRUE(m_java->boolAt("prefs_key_achievement_kills_7"));
    EXPECT_EQ(Player::getCoins(), 20000 + 96000);
    Player::getKillsAchievementReward(7);
    EXPECT_EQ(Player::getCoins(), 20000 + 96000) << "claimed once";
}

TEST_F(PlayerDailyTest, BuffAndGunAchievementsPayTwiceTheirTable) {
    // The value reported is already doubled, so 240 stands for a table entry of 120, and the claim
    // adds 240 without doubling it again.
    EXPECT_EQ(Player::getBuffAchievementRewardValue(0), 240);
    EXPECT_EQ(Player::getBuffAchievementRewardValue(3), 6);
    Player::getBuffAchievementReward(0);
    Player::getBuffAchievementReward(0);
    EXPECT_EQ(Player::getDiamonds(), 20 + 240);
    EXPECT_TRUE(m_java->boolAt("prefs_key_achievement_buff_0"));

    EXPECT_EQ(Player::getGunAchievementRewardValue(7), 48000);
    Player::getGunAchievementReward(7);  // gun id 8
    // Gun keys pad the index to two digits, unlike the buff and kills keys. The number is the row,
    // 7, and not the gun id, 8.
    EXPECT_TRUE(m_java->boolAt("prefs_key_achievement_gun_07"));
    EXPECT_EQ(Player::getCoins(), 20000 + 48000);
    // Rows run from 0 to 15, one for each gun; the row after the last is worth 0.
    EXPECT_EQ(Player::getGunAchievementRewardValue(16), 0);
}

TEST_F(PlayerDailyTest, CountersAndTheCompletedMissionIndex) {
    Player::addFatalHits(3);
    Player::addHeadShots(4);
    Player::addMission();
    // The argument is not stored: 42 followed by 0 leaves the index at 2, so a caller cannot use
    // this to jump or to reset.
    Player::setCurrentCompletedMissionIndex(42);
    Player::setCurrentCompletedMissionIndex(0);
    EXPECT_EQ(Player::getFatalHits(), 3);
    EXPECT_EQ(Player::getHeadShots(), 4);
    EXPECT_EQ(Player::getMissionCount(), 1);
    EXPECT_EQ(Player::getCurrentCompletedMissionIndex(), 2) << "each call raises the index by one";
    EXPECT_EQ(m_java->intAt(SaveKeys::COMPLETED_MISSION_INDEX), 2);
}

TEST_F(PlayerDailyTest, BadgesAndTutorialFlags) {
    // The badge is on by default, goes off once viewed and can be switched on again.
    EXPECT_TRUE(Player::isWeaponNew());
    Player::setWeaponNewViewed();
    EXPECT_FALSE(Player::isWeaponNew());
    Player::resetWeaponNew();
    EXPECT_TRUE(Player::isWeaponNew());

    // The order matters: finishing the equip step raises the need for the introduction, and
    // finishing the introduction takes it away.
    Player::finishGuideEquip();
    EXPECT_TRUE(Player::isGuideEquipFinished());
    EXPECT_TRUE(Player::isNeedShowBattleIntro()) << "the equip step makes the VS introduction due";
    Player::finishGuideBattleIntro();
    EXPECT_TRUE(Player::isGuideBattleIntroFinished());
    EXPECT_FALSE(Player::isNeedShowBattleIntro());

    Player::addGuideAmmoCount();
    Player::addGuideAmmoCount();
    EXPECT_EQ(Player::getGuideAmmoCount(), 2);
}

TEST_F(PlayerDailyTest, DialogueIndexesStepBack) {
    EXPECT_EQ(Player::getCommonMissionDialogIndex(), 2);
    EXPECT_EQ(Player::getBossMissionDialogIndex(), 4);
    // Stepping back starts from the current value, so 5 becomes 4 and does not return to the
    // initial 2. The boss index was never set and goes from its initial 4 to 3.
    Player::setCommonMissionDialogIndex(5);
    Player::rollbackCommonMissionDialogIndex();
    Player::rollbackBossMissionDialogIndex();
    EXPECT_EQ(Player::getCommonMissionDialogIndex(), 4);
    EXPECT_EQ(Player::getBossMissionDialogIndex(), 3);
}

}  // namespace
