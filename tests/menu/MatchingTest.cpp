// The matching box and the failure box on the launched hub, against a scripted battle server.

#include <fstream>

#include "VsScreenTest.h"
#include "battle/scene/GameScene.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "frame/Settings.h"
#include "menu/BackgroundLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuText.h"
#include "net/BaseNet.h"
#include "peers/BattleServerPeer.h"
#include "vs/MatchingFailedLayer.h"
#include "vs/MatchingLayer.h"
#include "vs/ReportManager.h"

namespace {

using testing_support::BattleServerPeer;
using Reply = BattleServerPeer::Reply;

std::string validReport() {
    std::ifstream in(std::string(BC_SOURCE_DIR) + "/tests/fixtures/vs/valid.gz", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Reply reply(int status, const std::string& body, std::shared_ptr<BattleServerPeer::Gate> gate = nullptr) {
    Reply made;
    made.status = status;
    made.body = body;
    made.gate = std::move(gate);
    return made;
}

class MatchingTest : public VsScreenTest {
protected:
    void SetUp() override {
        VsScreenTest::SetUp();
        m_battle.start();
        std::ofstream(m_dataDir.file("settings.json"))
            << "{\"battle_server_host\": \"" << m_battle.host() << "\", \"battle_server_fallback_host\": \""
            << m_battle.host() << "\"}";
        Settings::getInstance()->load();
    }
    void TearDown() override {
        BaseNet::cancelAll();
        VsScreenTest::TearDown();
    }
    BackgroundLayer* start() {
        BackgroundLayer* h = launchSignedIn();
        if (!h) return nullptr;
        Player::setCurrentStaminaTime(m_wallNow);
        m_energy = Player::getCurrentStamina();
        return h;
    }
    // Frames until the hub leaves the matching box or the battle starts (at most ~15 s of looks).
    void untilDecided() {
        for (int i = 0; i < 900 && !started() && hub() && hub()->getMatchingFailedLayer() == nullptr; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        settle();
    }
    // The battle scene is next or running.
    static bool started() {
        engine::Director* director = engine::Director::getInstance();
        for (engine::Scene* scene : {director->getNextScene(), director->getRunningScene()})
            if (scene && !scene->getChildren().empty() &&
                dynamic_cast<GameScene*>(scene->getChildren().front()))
                return true;
        return false;
    }
    int downloadsOf(const std::string& id) {
        int n = 0;
        for (const auto& seen : m_battle.requests())
            if (seen.target == std::string(BattleServerPeer::REPORT_PATH) + id) ++n;
        return n;
    }

    BattleServerPeer m_battle;
    int m_energy = 0;
};

// A ready report starts the battle: the energy is paid once and the music stops.
TEST_F(MatchingTest, AReadyReportStartsTheBattle) {
    ASSERT_NE(start(), nullptr);
    m_battle.scriptMatch(BattleServerPeer::matchReply("abc"));
    m_battle.scriptDownload(reply(200, validReport()));
    hub()->showMatchingLayer();
    ASSERT_NE(hub()->getMatchingLayer(), nullptr);
    EXPECT_EQ(hub()->getMatchingLayer()->getCaption()->getString(), MenuText::get("matching"));
    audio().clearCalls();
    untilDecided();
    ASSERT_TRUE(started());
    EXPECT_EQ(ReportManager::getReportDownloadResult(), REPORT_DOWNLOAD_READY);
    EXPECT_EQ(Player::getCurrentStamina(), m_energy - Player::getStaminaCost());
    EXPECT_FALSE(audio().callsOf("stopMusic").empty());
    frames(300);  // later looks start nothing more
    EXPECT_EQ(Player::getCurrentStamina(), m_energy - Player::getStaminaCost());
}

// A first download that fails and a retry that succeeds start the battle; a failing retry shows
// "matching_failed"; no opponent shows only "failed_no_opponent". A failed match costs nothing.
TEST_F(MatchingTest, EachResultLeadsOn) {
    struct Case {
        const char* what;
        std::vector<Reply> matches;
        std::vector<Reply> downloads;
        bool battle;
        const char* text;
    };
    const Case cases[] = {
        {"retry fails",
         {BattleServerPeer::matchReply("abc")},
         {reply(500, ""), reply(500, "")},
         false,
         "matching_failed"},
        {"match fails", {reply(500, "")}, {}, false, "matching_failed"},
        {"no opponent", {BattleServerPeer::matchReply("null")}, {}, false, "failed_no_opponent"},
        // Last: it starts the battle.
        {"retry succeeds",
         {BattleServerPeer::matchReply("abc")},
         {reply(500, ""), reply(200, validReport())},
         true,
         ""},
    };
    ASSERT_NE(start(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        for (const Reply& r : c.matches)
            m_battle.scriptMatch(r);
        for (const Reply& r : c.downloads)
            m_battle.scriptDownload(r);
        hub()->showMatchingLayer();
        untilDecided();
        EXPECT_EQ(started(), c.battle);
        if (c.battle) {
            EXPECT_EQ(Player::getCurrentStamina(), m_energy - Player::getStaminaCost());
            break;
        }
        EXPECT_EQ(Player::getCurrentStamina(), m_energy);
        EXPECT_EQ(hub()->getMatchingLayer(), nullptr);
        MatchingFailedLayer* box = hub()->getMatchingFailedLayer();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(hub()->getPanel(), PANEL_MATCHING_FAILED);
        EXPECT_EQ(box->getMessageLabel()->getString(), MenuText::get(c.text));
        EXPECT_FALSE(box->getTextLabel()->isVisible()) << "never both texts";
        // The text stays inside the box, on as many lines as it needs.
        const engine::Node* frame = box->getMessageLabel()->getParent()->getParent();
        EXPECT_LE(box->getMessageLabel()->getContentSize().width * box->getMessageLabel()->getScaleX(),
                  frame->getContentSize().width);
        EXPECT_TRUE(back());
        settle();
        EXPECT_EQ(hub()->getMatchingFailedLayer(), box) << "Back is consumed";
        tap(engine::Vec2(100, 100));  // a touch that ends anywhere
        settle();
        EXPECT_EQ(hub()->getMatchingFailedLayer(), nullptr);
        EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
    }
}

// Leaving the box with Back does not stop the old match; the next box starts a new one, and only
// its report starts the battle.
TEST_F(MatchingTest, ANewMatchOutrunsTheOldOne) {
    ASSERT_NE(start(), nullptr);
    auto slow = std::make_shared<BattleServerPeer::Gate>();
    Reply old = BattleServerPeer::matchReply("old");
    old.gate = slow;
    m_battle.scriptMatch(old);
    m_battle.scriptMatch(BattleServerPeer::matchReply("new"));
    m_battle.scriptDownload(reply(200, validReport()));
    m_battle.scriptDownload(reply(200, validReport()));
    hub()->showMatchingLayer();
    settle();
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getMatchingLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);

    hub()->showMatchingLayer();
    untilDecided();
    ASSERT_TRUE(started());
    EXPECT_EQ(downloadsOf("new"), 1);
    slow->open();
    frames(200);
    EXPECT_EQ(downloadsOf("old"), 0) << "the old match's answer changes nothing";
    EXPECT_EQ(ReportManager::getReportDownloadResult(), REPORT_DOWNLOAD_READY);
    EXPECT_EQ(Player::getCurrentStamina(), m_energy - Player::getStaminaCost());
}

}  // namespace
