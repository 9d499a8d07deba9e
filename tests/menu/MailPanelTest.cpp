// The mail panel, its lists and queued changes, and the reading and composing popups, on the
// launched hub against the local game server, as a newcomer whom the world greets with mails and
// friend requests.

#include <algorithm>

#include "VsScreenTest.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameConstants.h"
#include "frame/TimeUtils.h"
#include "frame/lists/CellButtonContainer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/boxes/ConnectionErrorMsgBox.h"
#include "vs/BroadFriendRequestButton.h"
#include "vs/BroadMailButton.h"
#include "vs/MailBtnsLayer.h"
#include "vs/MailListLayer.h"
#include "vs/MailListView.h"
#include "vs/UIComposeMail.h"
#include "vs/UIShowMail.h"

namespace {

using Change = MailListLayer::QueuedChange;

class MailPanelTest : public VsScreenTest {
protected:
    void SetUp() override {
        VsScreenTest::SetUp();
        clearMail();
    }
    void TearDown() override {
        clearMail();
        VsScreenTest::TearDown();
    }
    static void clearMail() {
        MailListLayer::s_myMailInfos.clear();
        MailListLayer::s_adminMailInfos.clear();
        MailListLayer::s_requestInfos.clear();
        MailListLayer::s_cmds.clear();
        GameConstants::lastGetMailsTime = 0;
    }
    BackgroundLayer* start(float width = 1024.f, float height = 614.f) {
        startLocalServer();
        seasonedProfile();
        setInt("prefs_key_boss_count", 1);
        setBool("prefs_key_guide_battle", true);
        if (!launch(width, height) || !signIn()) return nullptr;
        clearBatches();
        return hub();
    }
    MailBtnsLayer* openMail() {
        hub()->switchToMailList();
        pump();
        settle();
        return hub()->getMailLayer();
    }
    MailListLayer* list() { return hub()->getMailLayer()->getCurrentList(); }
    MailListView* view() { return list() ? list()->getListView() : nullptr; }
    // The view (0) or delete (1) button of a row; accept and reject on the request tab.
    engine::MenuItem* action(int row, int which) {
        CellButtonContainer* container = view() ? view()->getRow(row) : nullptr;
        if (!container) return nullptr;
        int seen = 0;
        for (engine::Node* child : container->getChildren()) {
            if (dynamic_cast<BroadMailButton*>(child) || dynamic_cast<BroadFriendRequestButton*>(child))
                continue;
            if (auto* button = dynamic_cast<engine::MenuItem*>(child))
                if (seen++ == which) return button;
        }
        return nullptr;
    }
    void answer(bool ok) {
        SimpleQuestionDlg* question = findChild<SimpleQuestionDlg>(list());
        ASSERT_NE(question, nullptr);
        settle();
        tapNode(ok ? static_cast<engine::Node*>(question->getOKButton()) : question->getCancelButton());
        frame();
    }
    std::vector<int> mids() const {
        std::vector<int> out;
        for (const MailInfo& mail : MailListLayer::s_myMailInfos)
            out.push_back(mail.mid);
        return out;
    }
    std::vector<std::vector<std::string>> batchesSince(std::size_t from) const {
        auto all = batches();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
};

// Within 180 s of the last answered fetch a tab shows the caches and sends nothing.
TEST_F(MailPanelTest, NoFetchWithin180Seconds) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(openMail(), nullptr);
    // The login's mails were a fetch: the first tab shows them without asking.
    EXPECT_TRUE(batches().empty());
    EXPECT_EQ(MailListLayer::s_myMailInfos.size(), 3u);
    EXPECT_EQ(MailListLayer::s_adminMailInfos.size(), 1u);
    EXPECT_EQ(MailListLayer::s_requestInfos.size(), 2u);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getRowCount(), 3);
    EXPECT_TRUE(back());
    pump();
    settle();
    EXPECT_EQ(hub()->getMailLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);

    MailListLayer::s_myMailInfos.pop_back();  // a change made since shows
    m_wallNow += 179;
    ASSERT_NE(openMail(), nullptr);
    EXPECT_TRUE(batches().empty());
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getRowCount(), 2);
    back();
    pump();
    settle();

    m_wallNow += 2;  // 181 s on: the tab asks the server
    ASSERT_NE(openMail(), nullptr);
    EXPECT_EQ(batches(), (std::vector<std::vector<std::string>>{{"getMails", "getAllRequests"}}));
    EXPECT_EQ(view()->getRowCount(), 3);
}

// Each view queues a "markRead", also for a mail already read, and hides the row's mark at once;
// the reading popup is a copy and its reply goes to the sender.
TEST_F(MailPanelTest, ViewingQueuesMarkReadAndReplyGoesToTheSender) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(openMail(), nullptr);
    const MailInfo first = MailListLayer::s_myMailInfos[0];
    auto* row = findChild<BroadMailButton>(view()->getRow(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getNewMark(), nullptr);
    ASSERT_TRUE(row->getNewMark()->isVisible());
    tapNode(action(0, 0));
    EXPECT_FALSE(row->getNewMark()->isVisible());
    EXPECT_TRUE(MailListLayer::s_myMailInfos[0].read);
    UIShowMail* shown = findChild<UIShowMail>(hub());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 30);
    EXPECT_EQ(shown->getSenderLabel()->getString(), first.senderName);
    EXPECT_EQ(shown->getTextLabel()->getString(), first.content);
    EXPECT_EQ(MailListLayer::s_cmds, (std::deque<Change>{{Change::MARK_READ, first.mid, false}}));
    back();
    frame();
    EXPECT_EQ(findChild<UIShowMail>(hub()), nullptr);
    tapNode(action(0, 0));
    EXPECT_EQ(MailListLayer::s_cmds.size(), 2u);

    shown = findChild<UIShowMail>(hub());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getReplyButton(), nullptr);
    tapNode(shown->getReplyButton());
    frame();
    EXPECT_EQ(findChild<UIShowMail>(hub()), nullptr);
    UIComposeMail* composer = findChild<UIComposeMail>(hub());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getReceiverID(), first.sender);
    EXPECT_EQ(composer->getReceiverLabel()->getString(), first.senderName);
}

// An administrator's mail names the sender "admin" and offers no reply.
TEST_F(MailPanelTest, AnAdministratorsMailHasNoReply) {
    ASSERT_NE(start(), nullptr);
    MailBtnsLayer* panel = openMail();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getTabButton(MailListLayer::TAB_ADMIN_MAILS));
    settle();
    ASSERT_EQ(list()->getParam(), MailListLayer::TAB_ADMIN_MAILS);
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->getRowCount(), 1);
    tapNode(action(0, 0));
    UIShowMail* shown = findChild<UIShowMail>(hub());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isAdminMail());
    EXPECT_EQ(shown->getSenderLabel()->getString(), MenuText::get("admin"));
    EXPECT_EQ(shown->getReplyButton(), nullptr);
    EXPECT_EQ(shown->getTextLabel()->getString(), MailListLayer::s_adminMailInfos[0].content);
}

// Deleting the second of three mails removes exactly that one and queues its own mid; two deletes
// and a tab switch make one batch in the order made, and the switch waits for its answer; the
// deleted mails stay deleted after a refresh.
TEST_F(MailPanelTest, DeletesAreSentInOneBatchBeforeTheSwitch) {
    ASSERT_NE(start(), nullptr);
    MailBtnsLayer* panel = openMail();
    ASSERT_NE(panel, nullptr);
    const std::vector<int> before = mids();
    ASSERT_EQ(before.size(), 3u);
    tapNode(action(1, 1));
    answer(true);
    EXPECT_EQ(mids(), (std::vector<int>{before[0], before[2]}));
    EXPECT_EQ(view()->getRowCount(), 2);
    EXPECT_EQ(MailListLayer::s_cmds, (std::deque<Change>{{Change::DELETE_MAIL, before[1], false}}));
    tapNode(action(0, 1));
    answer(true);
    EXPECT_EQ(mids(), (std::vector<int>{before[2]}));

    tapNode(panel->getTabButton(MailListLayer::TAB_REQUESTS));
    EXPECT_EQ(list()->getParam(), MailListLayer::TAB_MY_MAILS) << "the switch waits for the batch";
    pump();
    settle();
    EXPECT_EQ(list()->getParam(), MailListLayer::TAB_REQUESTS);
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0], (std::vector<std::string>{"deleteMail", "deleteMail"}));
    {
        std::lock_guard<std::mutex> lock(*m_envelopeMutex);
        const auto& cmds = m_envelopes->front()["cmds"];
        EXPECT_EQ(cmds[0]["mid"], before[1]) << "in the order made";
        EXPECT_EQ(cmds[1]["mid"], before[0]);
    }
    EXPECT_TRUE(MailListLayer::s_cmds.empty());

    tapNode(list()->getRefreshButton());
    pump();
    EXPECT_EQ(batches().back(), (std::vector<std::string>{"getMails", "getAllRequests"}));
    EXPECT_EQ(mids(), (std::vector<int>{before[2]}));
}

// A flush that fails leaves the queue whole when its box is cancelled, and the next flush sends it.
TEST_F(MailPanelTest, ACancelledFlushIsSentLater) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(openMail(), nullptr);
    const std::vector<int> before = mids();
    tapNode(action(0, 1));
    answer(true);
    testing_support::GameServerPeer::Reply failure;
    failure.status = 500;
    m_peer.reply(failure);
    const std::size_t seen = batches().size();
    tapNode(list()->getRefreshButton());
    pump();
    ConnectionErrorMsgBox* box =
        findChild<ConnectionErrorMsgBox>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(box, nullptr);
    box->cancelCallback(nullptr);
    frames(3);
    EXPECT_FALSE(CmdSender::getInstance()->hasFailedBatch());
    EXPECT_EQ(MailListLayer::s_cmds.size(), 1u) << "the queue survives the cancel";
    ASSERT_NE(view(), nullptr) << "the refresh did not happen";

    tapNode(list()->getRefreshButton());
    pump();
    pump();
    // The failed try never reached the server.
    EXPECT_EQ(batchesSince(seen),
              (std::vector<std::vector<std::string>>{{"deleteMail"}, {"getMails", "getAllRequests"}}));
    EXPECT_TRUE(MailListLayer::s_cmds.empty());
    EXPECT_EQ(mids(), (std::vector<int>{before[1], before[2]}));
}

// Accepting a request removes it and queues "dealFriendRequest" with "accept"; every request row
// shows the "New" tag.
TEST_F(MailPanelTest, AcceptingARequestQueuesIt) {
    ASSERT_NE(start(), nullptr);
    MailBtnsLayer* panel = openMail();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getTabButton(MailListLayer::TAB_REQUESTS));
    settle();
    ASSERT_EQ(view()->getRowCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(findChild<BroadFriendRequestButton>(view()->getRow(i)), nullptr);
    const RequestInfo first = MailListLayer::s_requestInfos[0];
    tapNode(action(0, 0));
    answer(true);
    EXPECT_EQ(MailListLayer::s_requestInfos.size(), 1u);
    EXPECT_EQ(MailListLayer::s_cmds, (std::deque<Change>{{Change::DEAL_FRIEND_REQUEST, first.rno, true}}));
    tapNode(action(0, 1));
    answer(false);  // cancelled: nothing
    EXPECT_EQ(MailListLayer::s_cmds.size(), 1u);
    back();
    pump();
    const auto sent = lastCommand("dealFriendRequest");
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["rno"], std::to_string(first.rno));
    EXPECT_EQ(sent["action"], "accept");
    EXPECT_TRUE(MailListLayer::s_cmds.empty());
}

// The composer refuses the 116th character, shows what is typed, opens the text entry through its
// hidden field and sends the text as base64 of its UTF-8 bytes; a mail to oneself arrives.
TEST_F(MailPanelTest, TheComposerSendsWhatWasTyped) {
    ASSERT_NE(start(), nullptr);
    UIComposeMail* composer = UIComposeMail::create();
    ASSERT_NE(composer, nullptr);
    composer->setReceiverInfo("Me", Player::getPlayerID());
    hub()->addChild(composer, 30);
    frame();
    ZombieTextBox* box = composer->getTextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    tap(centreOf(box->getEditBox()));
    EXPECT_TRUE(box->getEditBox()->isEditing()) << "the hidden field still opens the text entry";
    box->getEditBox()->insertText(std::string(120, 'x'));
    EXPECT_EQ(composer->getTypedText(), std::string(115, 'x'));
    EXPECT_EQ(composer->getPreview()->getString(), std::string(115, 'x'));

    const std::string text = "Grüße – 加油! ça va?";
    typeInto(box->getEditBox(), text);
    EXPECT_EQ(composer->getPreview()->getString(), text);
    tapNode(composer->getSendButton());
    pump();
    const auto sent = lastCommand("sendMail");
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["receiver"], Player::getPlayerID());
    EXPECT_EQ(sent["content"], coreutilsBase64(text));
    EXPECT_EQ(findChild<UIComposeMail>(hub()), nullptr) << "an answered send closes it";

    m_wallNow += MailListLayer::FETCH_INTERVAL;
    ASSERT_NE(openMail(), nullptr);
    const auto& mails = MailListLayer::s_myMailInfos;
    EXPECT_NE(std::find_if(mails.begin(), mails.end(), [&](const MailInfo& m) { return m.content == text; }),
              mails.end());
}

// On a 4:3 screen the tab frame sits higher and the tabs slide in with no vertical offset;
// elsewhere the frame stays low and the tabs come 10 higher.
class MailLayoutTest : public MailPanelTest,
                       public ::testing::WithParamInterface<std::tuple<float, float, float>> {};

TEST_P(MailLayoutTest, TheLayoutFollowsTheScreenRatio) {
    const auto [height, frameY, offset] = GetParam();
    ASSERT_NE(start(1024.f, height), nullptr);
    MailBtnsLayer* panel = openMail();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getTabFrame()->boundingBox().origin.x, 65.f);
    EXPECT_FLOAT_EQ(panel->getTabFrame()->boundingBox().origin.y, frameY);
    EXPECT_FLOAT_EQ(list()->boundingBox().origin.y, offset);
}

INSTANTIATE_TEST_SUITE_P(Ratios, MailLayoutTest,
                         ::testing::Values(std::tuple{768.f, 110.f, 0.f}, std::tuple{614.f, 40.f, 10.f}),
                         [](const auto& info) {
                             return std::get<0>(info.param) == 768.f ? "FourThirds" : "Wide";
                         });

}  // namespace
