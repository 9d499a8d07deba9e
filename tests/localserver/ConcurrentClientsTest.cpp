// Eight players sending batches at once: every batch is answered in order and no change is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "LocalServerTest.h"
#include "RawClient.h"
#include "WorldDump.h"
#include "tools/localserver/Base64.h"

namespace {

// Eight threads, each a player of its own, register with one server and post the same five-command
// batch thirty times. Threads only count mismatches in a shared atomic; after the joins the main
// thread checks that count and then reads the world database directly, comparing each player's
// totals with what was sent.
class ConcurrentClientsTest : public LocalServerTest {};

TEST_F(ConcurrentClientsTest, EightClientsSendingBatchesAtOnceLoseNoChange) {
    constexpr int CLIENTS = 8;
    constexpr int BATCHES = 30;
    std::atomic<int> wrong{0};
    std::vector<std::string> ids(CLIENTS);
    std::vector<std::thread> threads;
    for (int c = 0; c < CLIENTS; ++c) {
        // The loop index is captured by value because it moves on while the thread runs;
        // everything else is shared by reference and outlives the joins. Each thread writes only
        // its own slot of the presized ids, so that needs no lock.
        threads.emplace_back([&, c] {
            RawClient client(m_port);
            if (!client.registerAndLogin()) {
                ++wrong;
                return;
            }
            ids[c] = client.id();
            const RawClient::Json mail = {{"cmd", "sendMail"},
                                          {"receiver", VESNA},
                                          {"content", localserver::Base64::encode("from " + client.id())}};
            for (int b = 0; b < BATCHES; ++b) {
                const RawClient::Json cmds = RawClient::Json::array({RawClient::summary(2),
                                                                     mail,
                                                                     {{"cmd", "getWeeklyRank"}},
                                                                     RawClient::summary(1),
                                                                     {{"cmd", "ping"}}});
                const RawClient::Json reply = client.post(cmds);
                if (reply.is_null() || reply["results"].size() != cmds.size()) {
                    ++wrong;
                    continue;
                }
                // Answers are matched by position: index 1 must be the sendMail answer with errno
                // 0. The summaries at 0 and 3 share a name, so a swap of those two would go
                // unnoticed here.
                for (std::size_t i = 0; i < cmds.size(); ++i)
                    if (reply["results"][i]["cmd"] != cmds[i]["cmd"] || reply["results"][i]["errno"] != 0)
                        ++wrong;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);

    const std::string world = m_dir.file("store/world.sqlite");
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // Each batch reports 2 + 1 kills in two battles, so 30 batches make 90 kills and 60
        // battles; one lost update leaves a total short.
        EXPECT_EQ(queryWorld(world, "SELECT kill FROM players WHERE id = " + id), 3 * BATCHES);
        EXPECT_EQ(queryWorld(world, "SELECT battle_count FROM players WHERE id = " + id), 2 * BATCHES);
        EXPECT_EQ(queryWorld(world, "SELECT battle_count FROM weekly WHERE player = " + id), 2 * BATCHES);
        EXPECT_EQ(queryWorld(world, "SELECT COUNT(*) FROM mails WHERE sender = " + id), BATCHES);
    }
    // 8 players times 30 mails is 240, which also requires that the seeded world holds no mail for
    // this receiver.
    EXPECT_EQ(queryWorld(world, std::string("SELECT COUNT(*) FROM mails WHERE receiver = ") + VESNA),
              CLIENTS * BATCHES);
}

}  // namespace
