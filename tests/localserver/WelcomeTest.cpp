// What the world gives a newcomer: friends, waiting mails (one from the administrators, some not
// ASCII), a last week counted as played and its rewards, claimed once.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "LocalServerTest.h"
#include "net/ErrorNO.h"

namespace {

// By wins and by kills alike, last week runs Kessa (12 wins, 1800 kills), the newcomer (9, 1200),
// Vesna (8, 1130). The newcomer is therefore second in both tables, which picks the second entry
// of each reward list: 200 among friends, 800 in the world. Changing one of these figures can move
// the ranks the tests below expect.
constexpr const char* WELCOME_WORLD = R"({
  "players": [
    {"name": "Vesna", "level": 24, "battle_count": 61, "battle_win": 40, "kill": 6120,
     "last_week": {"battle_count": 12, "battle_win": 8, "kill": 1130}},
    {"name": "Kessa", "level": 31, "battle_count": 120, "battle_win": 88, "kill": 13900,
     "last_week": {"battle_count": 15, "battle_win": 12, "kill": 1800}}
  ],
  "new_player_requests_from": ["Vesna"],
  "new_player_friends": ["Kessa"],
  "new_player_mails": [
    {"from": "0", "content": "Welcome!"},
    {"from": "Kessa", "content": "Grüße – 加油!"}
  ],
  "new_player_last_week": {"battle_count": 11, "battle_win": 9, "kill": 1200},
  "weekly_rewards": {"friends": [300, 200, 100], "world": [1000, 800, 600, 400, 200]}
})";

class WelcomeTest : public LocalServerTest {
protected:
    // Replaces the world the base fixture started with by WELCOME_WORLD. The server is stopped
    // before its files are touched, and the player registers only after the restart, since the
    // new_player entries are handed out to accounts made in this world.
    void SetUp() override {
        LocalServerTest::SetUp();
        stopServer();
        // The seed is not applied again to a store that already exists, so without this the new
        // world.json would have no effect.
        std::filesystem::remove_all(m_dir.file("store"));
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the server starts and reads the file.
        std::ofstream(m_dir.file("world.json")) << WELCOME_WORLD;
        startServer();
        m_id = registerAndLogin();
    }
    std::string m_id;
};

TEST_F(WelcomeTest, ANewcomerFindsFriendsMailAndRequests) {
    auto mails = sendOne(sender()->getGetMailsCmd());
    ASSERT_TRUE(mails);
    const auto* out = mails->getOutput();
    // The mail from "0" arrives among the administrators' mails, the one from Kessa among the
    // players' mails.
    ASSERT_EQ(out->adminMails.size(), 1u);
    EXPECT_EQ(out->adminMails[0].content, "Welcome!");
    EXPECT_FALSE(out->adminMails[0].read);
    ASSERT_EQ(out->mails.size(), 1u);
    EXPECT_EQ(out->mails[0].content, "Grüße – 加油!");
    EXPECT_EQ(out->mails[0].senderName, "Kessa");
    EXPECT_EQ(out->mails[0].receiver, m_id);
    // Both mails come from the same registration, yet their times must differ, in the order the
    // world file lists them.
    EXPECT_LT(out->adminMails[0].when, out->mails[0].when) << "oldest first";

    auto requests = sendOne(sender()->getGetAllRequestsCMD());
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->getOutput()->requests.size(), 1u);
    EXPECT_EQ(requests->getOutput()->requests[0].ownerName, "Vesna");

    auto weekly = sendOne(sender()->getGetWeeklyRankCmd());
    ASSERT_TRUE(weekly);
    std::vector<std::string> names;
    for (const auto& row : weekly->getOutput()->ranks)
        names.push_back(row.ownerName);
    // The newcomer and Kessa. Vesna has only sent a request, so she is not in the friends' table
    // yet.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_NE(std::find(names.begin(), names.end(), "Kessa"), names.end());
}

// Last week the newcomer was second among friends and in the world: each reward pays once, as
// cash, and is "picked" from then on.
TEST_F(WelcomeTest, LastWeeksRewardsPayOnceThenArePicked) {
    // The clock is not moved here: the week being rewarded is the one given by
    // new_player_last_week.
    auto friends = sendOne(sender()->getGetLastWeekRankCmd());
    auto world = sendOne(sender()->getGetLastWeekWorldRankCmd());
    ASSERT_TRUE(friends && world);
    EXPECT_EQ(friends->getOutput()->rank, 2);
    EXPECT_EQ(friends->getOutput()->reward, 200);
    EXPECT_FALSE(friends->getOutput()->picked);
    EXPECT_EQ(world->getOutput()->rank, 2);
    EXPECT_EQ(world->getOutput()->reward, 800);

    auto pick = sendOne(sender()->getPickLastWeekRankCmd());
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->getOutput()->errorNO, ERRNO_OK);
    EXPECT_EQ(pick->getOutput()->gold, 200);
    // A second pick is still answered, with an amount of 0, rather than refused.
    pick = sendOne(sender()->getPickLastWeekRankCmd());
    EXPECT_EQ(pick->getOutput()->gold, 0) << "paid once";
    friends = sendOne(sender()->getGetLastWeekRankCmd());
    EXPECT_TRUE(friends->getOutput()->picked);
    world = sendOne(sender()->getGetLastWeekWorldRankCmd());
    EXPECT_FALSE(world->getOutput()->picked) << "each reward on its own";
}

}  // namespace
