// Gift codes and the daily login reward through the real client, and a world that outlives the
// server.
#include <gtest/gtest.h>

#include "LocalServerTest.h"
#include "tools/localserver/Clock.h"

namespace {

class RewardTest : public LocalServerTest {
protected:
    // The streak the server holds, from a raw claim (the game's record has no field for it).
    int64_t claimStreak() {
        const RawAnswer answer =
            post(envelope(Json::array({{{"cmd", "getDailyLoginReward"}, {"deviceid", ""}}})));
        EXPECT_EQ(answer.status, 200);
        return answer.body["results"][0].value("streak", int64_t(-1));
    }
};

// Both refusals are "not found", which the game reads in the command's callback: it opens no
// error box.
TEST_F(RewardTest, AGiftCodeIsRedeemedOncePerPlayer) {
    registerAndLogin();
    const auto refusal = [this](const std::string& code) {
        auto answer = sendOne(sender()->getGetCDkeyRewardCmd(code));
        if (!answer) return -1;
        EXPECT_EQ(answer->getOutput()->cash, 0);
        EXPECT_EQ(answer->getOutput()->gold, 0);
        return answer->getOutput()->errorNO;
    };
    EXPECT_EQ(refusal("NOSUCH"), 806);
    // Codes match exactly as typed.
    EXPECT_EQ(refusal("welcome"), 806);

    auto redeemed = sendOne(sender()->getGetCDkeyRewardCmd("WELCOME"));
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(redeemed->getOutput()->errorNO, 0);
    EXPECT_EQ(redeemed->getOutput()->cash, 500);
    EXPECT_EQ(redeemed->getOutput()->gold, 3);
    EXPECT_EQ(refusal("WELCOME"), 806);

    // Another player redeems the same code.
    use(m_second);
    registerAndLogin();
    redeemed = sendOne(sender()->getGetCDkeyRewardCmd("WELCOME"));
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(redeemed->getOutput()->cash, 500);
}

TEST_F(RewardTest, TheLoginRewardOnceADayWithItsStreak) {
    registerAndLogin();
    const auto claim = [this] {
        auto reward = sendOne(sender()->getGetDailyLoginRewardCmd(""));
        EXPECT_TRUE(reward);
        return reward ? reward->getOutput()->picked : true;
    };
    EXPECT_FALSE(claim());  // not yet given today: the game credits it
    EXPECT_TRUE(claim());   // given already
    EXPECT_EQ(claimStreak(), 1);

    // 2025-01-15 12:00 to 23:59:59 is still the same day; one second later the next.
    m_clock->advance(12 * 3600 - 1);
    EXPECT_TRUE(claim());
    m_clock->advance(1);
    EXPECT_FALSE(claim());
    EXPECT_EQ(claimStreak(), 2);
    // A day missed starts again at 1; five days in a row stop at 5.
    m_clock->advance(2 * localserver::Calendar::DAY);
    EXPECT_FALSE(claim());
    EXPECT_EQ(claimStreak(), 1);
    for (int day = 0; day < 6; ++day) {
        m_clock->advance(localserver::Calendar::DAY);
        EXPECT_FALSE(claim());
    }
    EXPECT_EQ(claimStreak(), 5);
}

// A device without an account claims by its device id; a player who gives an id must sign in.
TEST_F(RewardTest, ADeviceWithoutAnAccountClaimsByDeviceId) {
    auto first = sendOne(sender()->getGetDailyLoginRewardCmd("dev-1"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getOutput()->picked);
    auto second = sendOne(sender()->getGetDailyLoginRewardCmd("dev-1"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->getOutput()->picked);
    EXPECT_FALSE(sendOne(sender()->getGetDailyLoginRewardCmd("")));
    EXPECT_EQ(lastErrorNO(), 406);
}

TEST_F(RewardTest, TheWorldIsTheSameAfterARestart) {
    const std::string id = registerAndLogin();
    ASSERT_TRUE(sendOne(sender()->getChangeNameCmd("Ada")));
    ASSERT_TRUE(sendOne(sender()->getSendMailCmd(VESNA, "hello")));
    ASSERT_TRUE(sendOne(sender()->getGetCDkeyRewardCmd("WELCOME")));

    stopServer();
    startServer();
    // The session survives, and so does everything else; the seed is not applied twice.
    auto search = sendOne(sender()->getSearchFriendCmd(id));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->getOutput()->player.name, "Ada");
    EXPECT_EQ(search->getOutput()->player.cash, 500);
    auto again = sendOne(sender()->getGetCDkeyRewardCmd("WELCOME"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getOutput()->errorNO, 806);
    auto world = sendOne(sender()->getGetHistoryRankCmd());
    ASSERT_TRUE(world);
    EXPECT_EQ(world->getOutput()->ranks.size(), 3u);
    auto login = sendOne(sender()->getLoginCmd());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->getOutput()->login.errorNO, 0);
}

}  // namespace
