#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "battle/GameBuyLayer.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "frame/JsonHelper.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "menu/GiftSuperLayer.h"
#include "net/IAPManager.h"
#include "net/PendingPurchases.h"
#include "net/StatisticsManager.h"
#include "net/platform/ActivityNatives.h"
#include "net/platform/JniUtils.h"
#include "net/platform/NativeCallQueue.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/DesktopStoreHost.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TextInbox.h"

namespace {

// The statistics events of the whole program, caught instead of posted.
TextInbox& statisticsEvents() {
    static TextInbox s_inbox;
    return s_inbox;
}

// Notes the signals one terminal of the battle hears, and on which thread.
class Listener : public SignalTerminal {
public:
    void onSignal(TERMINAL, SIGNAL signal, engine::Ref*) override {
        signals.push_back(signal);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<SIGNAL> signals;
    std::vector<std::thread::id> threads;
};

// The game on the desktop host (DesktopStoreHost): the store ends every purchase as the test says;
// this thread is the rendering thread, which takes the results over in its per-frame hand-over.
class IAPManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::setLogSink([this](const char* tag, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(std::string(tag) + ": " + line);
        });
        startHost("complete");
        Player::init();
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        m_audio = audio.get();
        engine::AudioEngine::setBackend(std::move(audio));
        SoundPlayer::reset();
        SoundPlayer::setClock([this] { return m_soundClock += 10000; });
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        frame();
        NativeCallQueue::getInstance()->runPending();
        StatisticsManager* statistics = StatisticsManager::getInstance();
        statistics->setTransport([](const std::string& text) { return statisticsEvents().take(text); });
        for (int i = 0; i < 400 && !statistics->empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        statisticsEvents().clear();
    }
    void TearDown() override {
        NativeCallQueue::getInstance()->runPending();
        IAPManager::m_pSender = nullptr;
        GameData::clean();
        m_driver = nullptr;
        SignalDispatcher::destroyInstance();
        engine::Director::getInstance()->reset();
        UILayerManager::getInstance()->clean();
        SoundPlayer::setClock(nullptr);
        SoundPlayer::reset();
        engine::AudioEngine::setBackend(nullptr);
        m_store.stop();
        EngineTest::TearDown();
    }

    // A fresh desktop host on the install folder (a new run of the program on the same device).
    void startHost(const char* result) { m_store.start(result); }
    void awaitStore(std::size_t count) { m_store.awaitStore(count); }
    void buy(const std::string& productId) { m_store.buy(productId); }
    std::vector<std::string> asked() { return m_store.asked(); }
    bool logged(const std::string& part) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (const auto& line : m_log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    static int stored(const char* key, int fallback) {
        return Preferences::getInstance()->getIntForKey(key, fallback);
    }
    static int diamonds() { return stored("prefs_key_coins", Player::COIN_DEFAULT); }
    static int cash() { return stored("prefs_key_cash", Player::CASH_DEFAULT); }
    static JsonNode lastEvent(std::size_t count) {
        const auto texts = statisticsEvents().waitFor(count);
        return texts.size() == count ? JsonNode::parse(texts.back()) : JsonNode();
    }

    testing_support::TempDir m_install;
    engine::Scene* m_scene = nullptr;
    engine::RefPtr<ZombieDriver> m_driver;  // kept while a test stands in its slot
    engine::RecordingAudioEngine* m_audio = nullptr;
    int64_t m_soundClock = 0;  // far enough apart that no replay gap drops a sound
    testing_support::DesktopStoreHost m_store{m_install.path()};
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST_F(IAPManagerTest, APackIsCreditedWithItsCatalogueAmountOnTheRenderingThreadAndReported) {
    const struct {
        const char* id;
        int cash;
        int diamonds;
        int price;
        bool sound;  // the special-offer ids are credited silently
    } cases[] = {
        {"coin_150k", 150000, 0, 299, true},   {"coin_150k_sp", 300000, 0, 299, false},
        {"coin_600k", 600000, 0, 999, true},   {"diamond_300_1", 0, 300, 299, true},
        {"diamond_2800", 0, 2800, 1999, true}, {"diamond_8000_sp", 0, 16000, 4999, false},
    };
    Preferences::getInstance()->setStringForKey("ref", "utm_source=test");
    std::size_t events = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int cashBefore = cash(), diamondsBefore = diamonds();
        const int paidCash = Player::getPaidCash(), paidDiamonds = Player::getPaidDiamond();
        const std::size_t before = asked().size();
        m_audio->clearCalls();
        IAPManager::getInstance()->purchaseItem(c.id);
        for (int i = 0; i < 2000 && asked().size() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The store has answered on its thread; nothing changes before the hand-over.
        EXPECT_EQ(cash(), cashBefore);
        EXPECT_EQ(diamonds(), diamondsBefore);
        awaitStore(before + 1);

        EXPECT_EQ(cash(), cashBefore + c.cash);
        EXPECT_EQ(Player::getCoins(), cashBefore + c.cash);
        EXPECT_EQ(diamonds(), diamondsBefore + c.diamonds);
        EXPECT_EQ(Player::getPaidCash(), paidCash + c.cash);
        EXPECT_EQ(Player::getPaidDiamond(), paidDiamonds + c.diamonds);
        EXPECT_TRUE(Player::isPaid());
        const auto effects = m_audio->callsOf("playEffect");
        ASSERT_EQ(effects.size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(effects[0].path, "Audio/add_money.ogg");
        }

        const JsonNode event = lastEvent(++events);
        EXPECT_EQ(event["cmd"], "pay");
        EXPECT_EQ(event["product_id"], c.id);
        EXPECT_EQ(event["product_amount"], c.cash + c.diamonds);
        EXPECT_EQ(event["paid_money"], c.price);
        EXPECT_EQ(event["referer"], "utm_source=test");
        EXPECT_EQ(event["device_id"], m_store.host().identity().deviceId);
    }
}

TEST_F(IAPManagerTest, ARepeatedDeliveryAndAnUnknownProductAreRefusedAndLogged) {
    buy("diamond_1200");
    EXPECT_EQ(diamonds(), 20 + 1200);

    // The same delivery again, and a product the catalogue does not know, from the store's thread.
    std::thread java([] {
        ActivityNatives::onBuy("diamond_1200");
        ActivityNatives::onBuy("diamond_99999");
        ActivityNatives::onBuy("");
    });
    java.join();
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(diamonds(), 20 + 1200);
    EXPECT_EQ(Player::getPaidDiamond(), 1200);
    EXPECT_TRUE(logged("delivery of diamond_1200 refused"));
    EXPECT_TRUE(logged("delivery of \"diamond_99999\" refused"));

    // An unknown product is not even offered to the store.
    IAPManager::getInstance()->purchaseItem("diamond_99999");
    EXPECT_TRUE(logged("purchase of \"diamond_99999\" refused"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(asked().size(), 1u);

    // Each start allows one delivery: two starts, two credits, no third.
    IAPManager::getInstance()->purchaseItem("diamond_1200");
    IAPManager::getInstance()->purchaseItem("diamond_1200");
    awaitStore(3);
    ActivityNatives::onBuy("diamond_1200");
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(diamonds(), 20 + 3 * 1200);
}

TEST_F(IAPManagerTest, APurchaseStartedBeforeARestartIsCreditedOnceAfterIt) {
    // The store never answers in this run (the program ends first).
    startHost("");
    IAPManager::getInstance()->purchaseItem("coin_600k");

    // The next run: the store delivers the purchase it still holds, twice.
    startHost("complete");
    Player::init();
    std::thread java([] {
        ActivityNatives::onBuy("coin_600k");
        ActivityNatives::onBuy("coin_600k");
    });
    java.join();
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(cash(), 20000 + 600000);
    EXPECT_TRUE(logged("delivery of coin_600k refused"));
}

TEST_F(IAPManagerTest, ACancelledPurchaseCreditsNothingAndGivesUpTheWaitingOffer) {
    startHost("cancel");
    auto* game = new Listener();
    SignalDispatcher::registerTerminal(TERM_GAME, game);
    game->release();
    engine::RefPtr<GameBuyLayer> requester(GameBuyLayer::create());
    engine::RefPtr<GiftSuperLayer> offer(GiftSuperLayer::create());
    offer->setCurType(5, requester.get(), GiftSuperLayer::GIFT_REQ_GAME_BUY, requester.get());
    IAPManager::m_pSender = offer.get();

    buy("diamond_300_1");
    EXPECT_EQ(diamonds(), 20);
    EXPECT_FALSE(Player::isPaid());
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    EXPECT_TRUE(game->signals.empty());  // only the revival tells the battle

    buy("revival_1");
    EXPECT_EQ(game->signals, std::vector<SIGNAL>{SIG_PURCHASE_CANCEL});
    EXPECT_EQ(game->threads, std::vector<std::thread::id>{std::this_thread::get_id()});

    // The cancelled purchase is closed: a late delivery of it is refused, as is a second cancel.
    ActivityNatives::onBuy("diamond_300_1");
    ActivityNatives::cancelBuy("revival_1");
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(diamonds(), 20);
    EXPECT_EQ(game->signals.size(), 1u);
    EXPECT_TRUE(statisticsEvents().texts().empty());
}

// A cancellation gives up the waiting offer even when it finds no open purchase (a repeated or
// late one, or an unknown product).
TEST_F(IAPManagerTest, EveryCancellationGivesUpTheWaitingOffer) {
    engine::RefPtr<GiftSuperLayer> offer(GiftSuperLayer::create());
    for (const char* productId : {"diamond_300_1", "no_such_product"}) {
        SCOPED_TRACE(productId);
        IAPManager::m_pSender = offer.get();
        IAPManager::getInstance()->cancelBuy(productId);
        EXPECT_EQ(IAPManager::m_pSender, nullptr);
    }
}

// The record of open purchases is read with the nesting limit: one of objects nested 20,000 levels
// deep is unreadable, and purchases start afresh.
TEST_F(IAPManagerTest, ARecordOfOpenPurchasesNestedTooDeepIsStartedAfresh) {
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += R"({"diamond_300_1":)";
    deep += "1" + std::string(20000, '}');
    Preferences::getInstance()->setStringForKey(PendingPurchases::KEY, deep);
    EXPECT_EQ(PendingPurchases::count("diamond_300_1"), 0);
    EXPECT_TRUE(logged("unreadable"));
    buy("diamond_300_1");
    EXPECT_EQ(diamonds(), 320);
}

TEST_F(IAPManagerTest, AStoreThatCannotBeReachedEndsThePurchaseAsCancelledInTheNextFrame) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    // Only the preference store answers.
    std::map<std::string, std::string> texts;
    java->answer("com/mirel/framework/PreferencesHelper", "getStringForKey",
                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                 [&texts](const platform::JavaArgs& a) {
                     auto it = texts.find(a[0].asString());
                     return platform::JavaValue(it == texts.end() ? a[1].asString() : it->second);
                 });
    java->answer("com/mirel/framework/PreferencesHelper", "setStringForKey",
                 "(Ljava/lang/String;Ljava/lang/String;)V", [&texts](const platform::JavaArgs& a) {
                     texts[a[0].asString()] = a[1].asString();
                     return platform::JavaValue();
                 });
    platform::ScopedJavaBackend scope(java);
    auto* game = new Listener();
    SignalDispatcher::registerTerminal(TERM_GAME, game);
    game->release();

    IAPManager::getInstance()->purchaseItem("revival_1");
    EXPECT_TRUE(game->signals.empty());
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(game->signals, std::vector<SIGNAL>{SIG_PURCHASE_CANCEL});
}

TEST_F(IAPManagerTest, AVipTierSetsTheLevelAndMarksThePlayerAsHavingPaid) {
    const struct {
        const char* id;
        int level;
    } cases[] = {{"vip2", 2}, {"vip1", 2}, {"vip3", 3}};
    for (const auto& c : cases) {
        buy(c.id);
        EXPECT_EQ(Player::getVipLevel(), c.level) << c.id;
    }
    EXPECT_TRUE(Player::isPaid());
    EXPECT_EQ(diamonds(), 20);
    EXPECT_EQ(cash(), 20000);
    EXPECT_EQ(Player::getPaidCash() + Player::getPaidDiamond(), 0);
}

TEST_F(IAPManagerTest, DuringTheSpecialOfferPacksAreBoughtUnderTheirSpecialIdsForTwiceTheAmount) {
    constexpr int64_t NOW = 1700000000;
    WallClock::setSource([] { return NOW; });
    Preferences::getInstance()->setStringForKey("prefs_key_last_special_time", std::to_string(NOW - 100));
    DiscountManager* discounts = DiscountManager::getInstance();
    discounts->checkSpecialOffer();
    ASSERT_TRUE(discounts->isSpecialOfferOn());

    const std::size_t before = asked().size();
    IAPManager::getInstance()->buyByItemIdx(0);
    awaitStore(before + 1);
    EXPECT_EQ(asked().back(), "coin_150k_sp");
    EXPECT_EQ(cash(), 20000 + 300000);
    EXPECT_EQ(lastEvent(1)["product_amount"], 300000);

    // The smallest pack whose amount with the bonus covers a shortage.
    const struct {
        int type;
        int amount;
        int index;
    } cases[] = {{1, 500, 4},    {1, 599, 4},    {1, 600, 5},     {1, 15999, 7},
                 {1, 16000, -1}, {0, 299999, 0}, {0, 8000000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(IAPManager::getInstance()->calcBuyIndexByAmount(c.type, c.amount), c.index)
            << c.type << " " << c.amount;

    // The window closes: the plain ids again.
    WallClock::setSource([] { return NOW + 2000; });
    IAPManager::getInstance()->buyByItemIdx(0);
    awaitStore(before + 2);
    EXPECT_EQ(asked().back(), "coin_150k");
    WallClock::setSource(nullptr);
}

// Outside the special offer a pack is bought under its plain id and credits only its catalogue
// amount, so the pack chosen for a shortfall is one whose bare amount covers it.
TEST_F(IAPManagerTest, OutsideTheSpecialOfferTheChosenPackCoversTheAmountWithoutTheBonus) {
    ASSERT_FALSE(DiscountManager::getInstance()->isSpecialOfferOn());
    const struct {
        int type;
        int amount;
        int index;
    } cases[] = {{1, 1, 4},     {1, 299, 4},    {1, 300, 5},    {1, 599, 5},     {1, 7999, 7},
                 {1, 8000, -1}, {0, 149999, 0}, {0, 150000, 1}, {0, 3999999, 3}, {0, 4000000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(IAPManager::getInstance()->calcBuyIndexByAmount(c.type, c.amount), c.index)
            << c.type << " " << c.amount;

    // What the chosen pack credits covers the shortfall.
    Preferences::getInstance()->setIntForKey("prefs_key_coins", 0);
    Player::init();
    const int index = IAPManager::getInstance()->calcBuyIndexByAmount(1, 299);
    const std::size_t before = asked().size();
    IAPManager::getInstance()->buyByItemIdx(index);
    awaitStore(before + 1);
    EXPECT_EQ(asked().back(), "diamond_300_1");
    EXPECT_GT(diamonds(), 299);
}

TEST_F(IAPManagerTest, AGiftPackGivesWhatTheCatalogueHolds) {
    buy("gift1");
    EXPECT_EQ(Player::getAidCount(), 2 + 3);
    EXPECT_EQ(Player::getGrenadeCount(), 2 + 3);
    EXPECT_EQ(cash(), 20000 + 30000);
    EXPECT_EQ(diamonds(), 20 + 100);
    EXPECT_TRUE(Player::isPaid());
    const JsonNode event = lastEvent(1);
    EXPECT_EQ(event["product_id"], "gift1");
    EXPECT_EQ(event["paid_money"], 100);

    buy("super_giftpack");
    EXPECT_EQ(Player::getAidCount(), 5 + 10);
    EXPECT_EQ(cash(), 50000 + 100000);
    EXPECT_EQ(diamonds(), 120 + 150);
    EXPECT_EQ(lastEvent(2)["paid_money"], 800);
}

TEST_F(IAPManagerTest, ABoughtRevivalRestoresTheBattleAndIsReported) {
    GameData::reset();
    Shooter* shooter = GameData::getShooter();
    m_driver = GameData::getZombieDriver();
    shooter->changeHp(-100.f);
    m_driver->pause();
    GameData::setGameState(GAME_STATE_OVER);
    auto* game = new Listener();
    SignalDispatcher::registerTerminal(TERM_GAME, game);
    game->release();
    // Stands in the zombie driver's slot to hear the grenade.
    auto* zombies = new Listener();
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, zombies);
    zombies->release();

    buy("revival_1");
    EXPECT_FLOAT_EQ(shooter->getHp(), shooter->getTotalHp());
    EXPECT_EQ(Player::getGrenadeCount(), 3);
    EXPECT_EQ(Player::getAidCount(), 3);
    // Healed first (the hit points are broadcast), then the battle is told and the grenade goes off.
    EXPECT_EQ(game->signals, (std::vector<SIGNAL>{SIG_HP_CHANGED, SIG_PURCHASE_DONE}));
    EXPECT_EQ(zombies->signals, (std::vector<SIGNAL>{SIG_HP_CHANGED, SIG_GRENADE}));
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_RUNNING);
    EXPECT_FALSE(m_driver->isPaused());
    EXPECT_FALSE(Player::isPaid());
    EXPECT_EQ(diamonds(), 20);

    const JsonNode event = lastEvent(1);
    EXPECT_EQ(event["cmd"], "pay");
    EXPECT_EQ(event["product_id"], "revival_1");
    EXPECT_EQ(event["product_amount"], 1);
    EXPECT_EQ(event["aidAmount"], 1);
    EXPECT_EQ(event["grenadeAmount"], 1);
    EXPECT_EQ(event["paid_money"], Player::REVIVE_COIN_COST * 100);
}

TEST_F(IAPManagerTest, AnOfferWaitingForItsPackResumesTheInterruptedPurchaseAfterTheCredit) {
    Preferences::getInstance()->setIntForKey("prefs_key_coins", 159);
    engine::RefPtr<GameBuyLayer> requester(GameBuyLayer::create());
    engine::RefPtr<engine::Node> button(engine::Node::create());
    engine::RefPtr<GiftSuperLayer> offer(GiftSuperLayer::create());
    m_scene->addChild(offer.get());
    offer->setCurType(5, requester.get(), GiftSuperLayer::GIFT_REQ_GAME_BUY, button.get());

    // The aid kits cost 160: the in-battle purchase falls back to the smallest diamond pack.
    requester->onBuy(button.get());
    IAPManager::m_pSender = offer.get();
    awaitStore(1);
    EXPECT_EQ(asked(), std::vector<std::string>{"diamond_300_1"});

    // 159 + 300 diamonds, then the kits bought with 160 of them; the offer closed.
    EXPECT_EQ(diamonds(), 159 + 300 - 160);
    EXPECT_EQ(Player::getAidCount(), 2 + 3);
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    // The popup pops out, then goes.
    frames(20);
    EXPECT_EQ(offer->getParent(), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(asked().size(), 1u);  // no second store purchase
}

TEST_F(IAPManagerTest, AnOfferThatGoesAwayIsNoLongerTheWaitingRequester) {
    GiftSuperLayer* offer = GiftSuperLayer::create();
    m_scene->addChild(offer);
    IAPManager::m_pSender = offer;
    frame();
    // Closed without a purchase, and released at the end of the frame.
    offer->removeFromParent();
    frame();
    UILayerManager::getInstance()->clearRemovedLayers();
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    buy("diamond_300_1");  // completes without reaching the offer
    EXPECT_EQ(diamonds(), 320);
}

TEST_F(IAPManagerTest, TheOfferWallOpensForThePlayerTheJavaSideRegistered) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    java->answer("com/mirel/framework/PreferencesHelper", "getStringForKey",
                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", [](const platform::JavaArgs& a) {
                     return platform::JavaValue(a[0].asString() == "User_ID" ? "tj-77" : a[1].asString());
                 });
    java->answer("com/varnholde/brindlecaskorn/TapjoyHelper", "setUserID", "(Ljava/lang/String;)V",
                 platform::JavaValue());
    java->answer("com/varnholde/brindlecaskorn/TapjoyHelper", "showOffers", "()V", platform::JavaValue());
    platform::ScopedJavaBackend scope(java);
    IAPManager::getInstance()->showOffers();
    std::vector<std::string> calls;
    for (const auto& call : java->calls())
        calls.push_back(call.method + (call.args.empty() ? "" : "(" + call.args[0].asString() + ")"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"getStringForKey(User_ID)", "setUserID(tj-77)", "showOffers"}));
}

}  // namespace
