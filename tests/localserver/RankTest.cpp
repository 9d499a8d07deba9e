// Rankings through the real client: a battle summary reaches both tables, the rows carry the
// server's clock, and last week's rank pays its reward once.
#include <gtest/gtest.h>

#include "LocalServerTest.h"
#include "frame/TimeUtils.h"
#include "tools/localserver/Clock.h"

namespace {

class RankTest : public LocalServerTest {
protected:
    SumariseCmdInput battle(int kill, int win) {
        SumariseCmdInput input;
        input.guns = {3, 0};
        input.ammo = {40, 0};
        input.kill = kill;
        input.headShot = kill / 4;
        input.criticalHit = kill / 10;
        input.win = win;
        input.missionCash = 120;
        input.missionExp = 30;
        input.level = 7;
        input.gift = {{"cash", 2}};
        input.buy = {"aid"};
        return input;
    }
};

TEST_F(RankTest, ABattleSummaryReachesTheWeeklyAndTheWorldTable) {
    registerAndLogin();
    // Friends with Vesna, so this week's table holds both.
    auto requests = sendOne(sender()->getGetAllRequestsCMD());
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->getOutput()->requests.size(), 1u);
    ASSERT_TRUE(sendOne(sender()->getDealFriendRequestCmd(requests->getOutput()->requests[0].rno, true)));

    for (const SumariseCmdInput& input : {battle(200, 1), battle(150, 1), battle(90, 0)})
        ASSERT_TRUE(sendOne(sender()->getSumarizeCmd(&input)));

    m_clock->advance(3600);
    auto weekly = sendOne(sender()->getGetWeeklyRankCmd());
    ASSERT_TRUE(weekly);
    const auto& rows = weekly->getOutput()->ranks;
    ASSERT_EQ(rows.size(), 2u);
    // Two wins this week put the player before Vesna's two wins with fewer kills.
    EXPECT_EQ(rows[0].owner, playerId());
    EXPECT_EQ(rows[0].kill, 440);
    EXPECT_EQ(rows[0].headShot, 50 + 37 + 22);
    EXPECT_EQ(rows[0].criticalHit, 20 + 15 + 9);
    EXPECT_EQ(rows[0].battleCount, 3);
    EXPECT_EQ(rows[0].battleWin, 2);
    EXPECT_EQ(rows[0].level, 7);
    EXPECT_EQ(rows[0].weekIndex, localserver::Calendar::weekIndex(START_TIME));
    EXPECT_EQ(rows[1].ownerName, "Vesna");
    EXPECT_EQ(rows[1].kill, 300);
    EXPECT_EQ(TimeUtils::s_serverTimeNow.load(), START_TIME + 3600);
    // The next calculation is next Monday 00:00 UTC: 2025-01-20.
    EXPECT_EQ(TimeUtils::s_nextCalcRankTime.load(), 1737331200);

    auto world = sendOne(sender()->getGetHistoryRankCmd());
    ASSERT_TRUE(world);
    bool found = false;
    for (const PlayerHistoryRankInfo& row : world->getOutput()->ranks) {
        if (row.pid != playerId()) continue;
        found = true;
        EXPECT_EQ(row.kill, 440);
        EXPECT_EQ(row.battleWin, 2);
        EXPECT_EQ(row.battleCount, 3);
        EXPECT_EQ(row.cash, 360);
        EXPECT_EQ(row.level, 7);
    }
    EXPECT_TRUE(found);
}

TEST_F(RankTest, LastWeeksRankPaysItsRewardOnce) {
    registerAndLogin();
    const SumariseCmdInput input = battle(500, 1);
    ASSERT_TRUE(sendOne(sender()->getSumarizeCmd(&input)));

    // Nothing to claim in the week played.
    auto early = sendOne(sender()->getGetLastWeekRankCmd());
    ASSERT_TRUE(early);
    EXPECT_EQ(early->getOutput()->rank, 0);
    EXPECT_TRUE(early->getOutput()->picked);

    m_clock->advance(localserver::Calendar::WEEK);
    auto friends = sendOne(sender()->getGetLastWeekRankCmd());
    auto world = sendOne(sender()->getGetLastWeekWorldRankCmd());
    ASSERT_TRUE(friends && world);
    EXPECT_EQ(friends->getOutput()->rank, 1);  // no friends: first among one
    EXPECT_EQ(friends->getOutput()->reward, 300);
    EXPECT_FALSE(friends->getOutput()->picked);
    EXPECT_EQ(world->getOutput()->rank, 2);  // behind Vesna's two wins
    EXPECT_EQ(world->getOutput()->reward, 800);

    auto pick = sendOne(sender()->getPickLastWeekRankCmd());
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->getOutput()->gold, 300);
    auto again = sendOne(sender()->getPickLastWeekRankCmd());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getOutput()->gold, 0);
    auto after = sendOne(sender()->getGetLastWeekRankCmd());
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->getOutput()->picked);
    // The world reward is claimed apart.
    auto worldPick = sendOne(sender()->getPickLastWeekWorldRankCmd());
    ASSERT_TRUE(worldPick);
    EXPECT_EQ(worldPick->getOutput()->gold, 800);
}

}  // namespace
