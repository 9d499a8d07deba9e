// Friends and mail between two players (two profiles on one server), through the real client.
#include <gtest/gtest.h>

#include "LocalServerTest.h"

namespace {

// Two freshly registered players, Ada and Bo, take turns on one server by switching the client's
// profile with use(). The tests send a command as one player, switch, and check what the other one
// sees: requests, friendships, the weekly table and mail. Refusals come in two forms: some numbers
// arrive in the command's own output, while others end the batch, so that sendOne() gives null and
// the number is read from lastErrorNO().
class FriendTest : public LocalServerTest {
protected:
    // The base SetUp comes first because it starts the server that both registrations need. Bo's
    // profile is left current, so each test picks its player with use() before it sends anything.
    void SetUp() override {
        LocalServerTest::SetUp();
        use(m_first);
        m_firstId = registerAndLogin();
        ASSERT_TRUE(sendOne(sender()->getChangeNameCmd("Ada")));
        use(m_second);
        m_secondId = registerAndLogin();
        ASSERT_TRUE(sendOne(sender()->getChangeNameCmd("Bo")));
    }

    // The requests waiting for the current profile, without the seeded greeter's.
    std::vector<RequestInfo> requestsFromPlayers() {
        std::vector<RequestInfo> found;
        auto requests = sendOne(sender()->getGetAllRequestsCMD());
        // A non-fatal check, since a fatal one cannot return from a function with a result. A
        // failed fetch gives an empty list but has already failed the test, so an expectation of
        // "no requests" cannot hide it.
        EXPECT_TRUE(requests);
        if (!requests) return found;
        for (const RequestInfo& r : requests->getOutput()->requests)
            if (r.owner != VESNA) found.push_back(r);
        return found;
    }
    std::vector<std::string> friendIds() {
        std::vector<std::string> ids;
        auto friends = sendOne(sender()->getGetFriendsCmd());
        EXPECT_TRUE(friends);
        if (friends)
            for (const FriendInfo& f : friends->getOutput()->friends)
                ids.push_back(f.pid);
        return ids;
    }

    std::string m_firstId;
    std::string m_secondId;
};

TEST_F(FriendTest, AddFriendAnswersEachOfItsErrorNumbers) {
    use(m_first);
    struct Case {
        std::string pid;
        int errorNO;
    };
    // The order matters, as the cases share one world: the second request to Bo meets the first
    // one still waiting and is answered 0 as well. "0100002" is a seeded player's id with a zero
    // in front and must be unknown, so ids are not compared as numbers. The player's own id gives
    // 807.
    const std::vector<Case> cases = {
        {"999999", 806}, {"", 806},       {"0100002", 806}, {m_firstId, 807},
        {m_secondId, 0}, {m_secondId, 0}, {VESNA, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pid \"" + c.pid + "\"");
        auto add = sendOne(sender()->getAddFriendCmd(c.pid));
        ASSERT_TRUE(add);  // none of these numbers opens a box
        EXPECT_EQ(add->getOutput()->errorNO, c.errorNO);
    }
    // 808 needs a friendship: TheOtherPlayerSeesTheRequestAndAcceptsRejectsAndDeletes.
}

TEST_F(FriendTest, TheOtherPlayerSeesTheRequestAndAcceptsRejectsAndDeletes) {
    use(m_first);
    ASSERT_EQ(sendOne(sender()->getAddFriendCmd(m_secondId))->getOutput()->errorNO, 0);
    // A second request while one waits makes no second row.
    ASSERT_EQ(sendOne(sender()->getAddFriendCmd(m_secondId))->getOutput()->errorNO, 0);

    use(m_second);
    std::vector<RequestInfo> waiting = requestsFromPlayers();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].owner, m_firstId);
    EXPECT_EQ(waiting[0].target, m_secondId);
    EXPECT_EQ(waiting[0].ownerName, "Ada");
    ASSERT_EQ(sendOne(sender()->getDealFriendRequestCmd(waiting[0].rno, true))->getOutput()->errorNO, 0);
    // Accepting takes the request off the waiting list and makes the friendship for both sides at
    // once, which the switch to Ada then confirms.
    EXPECT_TRUE(requestsFromPlayers().empty());
    EXPECT_EQ(friendIds(), std::vector<std::string>{m_firstId});

    use(m_first);
    EXPECT_EQ(friendIds(), std::vector<std::string>{m_secondId});
    EXPECT_EQ(sendOne(sender()->getAddFriendCmd(m_secondId))->getOutput()->errorNO, 808);
    // The friend's row in this week's table carries its name.
    auto weekly = sendOne(sender()->getGetWeeklyRankCmd());
    ASSERT_TRUE(weekly);
    // Neither player has fought yet, still the table has two rows, with the friend's at index 1.
    ASSERT_EQ(weekly->getOutput()->ranks.size(), 2u);
    EXPECT_EQ(weekly->getOutput()->ranks[1].ownerName, "Bo");

    // One side's delete ends the friendship for both, and it also clears the way for the new
    // request below, which would otherwise be answered 808.
    ASSERT_EQ(sendOne(sender()->getDeleteFriendCmd(m_secondId))->getOutput()->errorNO, 0);
    EXPECT_TRUE(friendIds().empty());
    use(m_second);
    EXPECT_TRUE(friendIds().empty());

    // Asked again, and rejected this time: no friendship, and a settled request stays settled.
    use(m_first);
    ASSERT_TRUE(sendOne(sender()->getAddFriendCmd(m_secondId)));
    use(m_second);
    waiting = requestsFromPlayers();
    ASSERT_EQ(waiting.size(), 1u);
    ASSERT_EQ(sendOne(sender()->getDealFriendRequestCmd(waiting[0].rno, false))->getOutput()->errorNO, 0);
    EXPECT_TRUE(friendIds().empty());
    // The list was not fetched again, so this is the number of the request just rejected. Error
    // 827 ends the batch, hence a null command here and the number from lastErrorNO().
    EXPECT_FALSE(sendOne(sender()->getDealFriendRequestCmd(waiting[0].rno, true)));
    EXPECT_EQ(lastErrorNO(), 827);
    // Nobody but the asked player settles a request.
    use(m_first);
    ASSERT_TRUE(sendOne(sender()->getAddFriendCmd(m_secondId)));
    use(m_second);
    // Only Bo can list the request, so its number is read in his profile and then tried from
    // Ada's, who sent it. at() throws on an empty list instead of reading past its end.
    const int rno = requestsFromPlayers().at(0).rno;
    use(m_first);
    EXPECT_FALSE(sendOne(sender()->getDealFriendRequestCmd(rno, true)));
    EXPECT_EQ(lastErrorNO(), 827);
    EXPECT_TRUE(friendIds().empty());
}

TEST_F(FriendTest, MailGoesToAnotherPlayerAndToOneself) {
    use(m_first);
    // The escaped bytes are one non-ASCII character in UTF-8; the text must come back unchanged
    // from the other player's inbox.
    const std::string text = "Meet me at the gate \xE2\x80\x94 bring ammo";
    ASSERT_EQ(sendOne(sender()->getSendMailCmd(m_secondId, text))->getOutput()->errorNO, 0);
    ASSERT_EQ(sendOne(sender()->getSendMailCmd(m_secondId, "second"))->getOutput()->errorNO, 0);
    EXPECT_EQ(sendOne(sender()->getSendMailCmd(m_firstId, "to me"))->getOutput()->errorNO, 0);
    // An unknown receiver is refused in the command's own output, so the command still comes back
    // and can be read.
    EXPECT_EQ(sendOne(sender()->getSendMailCmd("424242", "nobody"))->getOutput()->errorNO, 806);
    auto own = sendOne(sender()->getGetMailsCmd());
    ASSERT_TRUE(own);
    ASSERT_EQ(own->getOutput()->mails.size(), 1u) << "a mail to oneself arrives";
    EXPECT_EQ(own->getOutput()->mails[0].content, "to me");
    EXPECT_EQ(own->getOutput()->mails[0].sender, m_firstId);
    ASSERT_EQ(sendOne(sender()->getDeleteMailCmd(own->getOutput()->mails[0].mid))->getOutput()->errorNO, 0);

    use(m_second);
    auto inbox = sendOne(sender()->getGetMailsCmd());
    ASSERT_TRUE(inbox);
    const auto& mails = inbox->getOutput()->mails;
    // Mails are listed in the order they were sent. Their time equals START_TIME exactly because
    // this test never moves the clock.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].content, text);
    EXPECT_EQ(mails[0].sender, m_firstId);
    EXPECT_EQ(mails[0].receiver, m_secondId);
    EXPECT_EQ(mails[0].senderName, "Ada");
    EXPECT_EQ(mails[0].receiverName, "Bo");
    EXPECT_FALSE(mails[0].read);
    EXPECT_EQ(mails[0].when, START_TIME);
    EXPECT_TRUE(inbox->getOutput()->adminMails.empty());

    // The mail screen's queued changes, in one batch.
    const int first = mails[0].mid;
    // Both ids are copied out because `mails` refers into the record held by inbox, which is
    // destroyed when inbox is assigned again below.
    const int second = mails[1].mid;
    ASSERT_EQ(send({sender()->getMarkReadCmd(first), sender()->getDeleteMailCmd(second)}).size(), 2u);
    inbox = sendOne(sender()->getGetMailsCmd());
    ASSERT_EQ(inbox->getOutput()->mails.size(), 1u);
    EXPECT_EQ(inbox->getOutput()->mails[0].mid, first);
    EXPECT_TRUE(inbox->getOutput()->mails[0].read);

    // Another player's mail is out of reach: deleting it changes nothing.
    use(m_first);
    // The server answers 0 even though nothing was deleted, so only a look into Bo's inbox shows
    // that the mail survived.
    ASSERT_EQ(sendOne(sender()->getDeleteMailCmd(first))->getOutput()->errorNO, 0);
    use(m_second);
    EXPECT_EQ(sendOne(sender()->getGetMailsCmd())->getOutput()->mails.size(), 1u);
}

}  // namespace
