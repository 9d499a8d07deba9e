/*
 * Checks that calls made through ActivityNatives only queue their work, and that
 * NativeCallQueue::runPending carries it out on the thread that drains the queue. The fixture puts
 * a DesktopHost behind the Java calls and starts each test with a drained queue and a reward cap
 * of 1000. The tests then call the natives, some of them from other threads, drain the queue, and
 * look at the diamonds, signals, loading status or paid state. An effect must not be expected
 * before the drain that follows its call.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>
#include <vector>

#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "net/IAPManager.h"
#include "net/platform/ActivityNatives.h"
#include "net/platform/JniUtils.h"
#include "net/platform/NativeCallQueue.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// The activity's native methods run on Java's threads; what they change belongs to the rendering
// thread (this test's). Each test drains the queue as the per-frame hook does.
class ActivityNativesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::DesktopHostConfig config;
        config.writablePath = m_dir.path();
        m_host = std::make_shared<platform::DesktopHost>(config);
        m_scope = std::make_unique<platform::ScopedJavaBackend>(m_host);
        // Effects left over from an earlier test run here, so that they cannot show up in this
        // test's first drain.
        NativeCallQueue::getInstance()->runPending();
        GameData::s_isAdLoaded = false;
        // Without this setting rewards are refused, so the tests that expect a credit depend on
        // it.
        Settings::getInstance()->loadTexts(R"({"offer_wall_reward_max": 1000})", "");
    }
    void TearDown() override {
        // Drained while the host is still installed, so that a leftover effect which calls Java
        // still reaches it.
        NativeCallQueue::getInstance()->runPending();
        Settings::getInstance()->load();
        SignalDispatcher::destroyInstance();
        m_scope.reset();
        m_host.reset();
        EngineTest::TearDown();
    }
    // Reads the stored count, or 20 if none was ever stored; that default is the starting balance
    // the tests count from.
    static int diamonds() { return Preferences::getInstance()->getIntForKey("prefs_key_coins", 20); }

    // Holds the host's writable path, so it is declared before the host and outlives it.
    testing_support::TempDir m_dir;
    std::shared_ptr<platform::DesktopHost> m_host;
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};

// Notes the signals the battle scene would hear.
class GameListener : public SignalTerminal {
public:
    void onSignal(TERMINAL, SIGNAL signal, engine::Ref*) override {
        signals.push_back(signal);
        // Stored at the same index as the signal, which lets a test tell the thread each signal
        // arrived on.
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<SIGNAL> signals;
    std::vector<std::thread::id> threads;
};

TEST_F(ActivityNativesTest, EachEffectWaitsForTheRenderingThreadAndThenRunsThere) {
    auto* listener = new GameListener();
    SignalDispatcher::registerTerminal(TERM_GAME, listener);
    // The test gives up its own reference but goes on reading through the pointer, so it relies on
    // the registration to keep the listener alive.
    listener->release();

    IAPManager::getInstance()->purchaseItem("revival_1");
    std::thread java([] {
        ActivityNatives::queryInventoryStarted();
        ActivityNatives::addTapjoyReward(30);
        ActivityNatives::cancelBuy("revival_1");
        ActivityNatives::setShowAd();
    });
    // Once joined, the four calls have returned; the unchanged values below therefore mean that
    // the effects are queued, not that the thread is late.
    java.join();
    EXPECT_EQ(diamonds(), 20);
    EXPECT_TRUE(listener->signals.empty());
    EXPECT_FALSE(GameData::s_isAdLoaded);

    NativeCallQueue::getInstance()->runPending();
    // 20 to begin with plus the reward of 30.
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(listener->signals, std::vector<SIGNAL>{SIG_PURCHASE_CANCEL});
    EXPECT_EQ(listener->threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(GameData::s_isAdLoaded);
    EXPECT_EQ(IAPManager::getInstance()->getLoadingStatus(), IAPManager::LOADING_STATUS_IS_LOADING);

    // In the order they were called.
    ActivityNatives::queryInventoryFinished(true);
    ActivityNatives::queryInventoryStarted();
    ActivityNatives::queryInventoryFinished(false);
    NativeCallQueue::getInstance()->runPending();
    // Finished(true), started, finished(false): the status ends as failed only if the last call
    // also runs last.
    EXPECT_EQ(IAPManager::getInstance()->getLoadingStatus(), IAPManager::LOADING_STATUS_FAILED);
}

TEST_F(ActivityNativesTest, ARewardThatWouldTakeTheDiamondsBelowZeroIsRefused) {
    // One more than the 20 held, so the balance would become -1.
    ActivityNatives::addTapjoyReward(-21);
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(diamonds(), 20);
}

TEST_F(ActivityNativesTest, AnOfferWallRewardIsCreditedOnlyFromOneToTheCap) {
    // The cap itself is still credited and the first amount above it is not. INT_MAX comes when
    // 1021 are held, a sum that would not fit in an int.
    const struct {
        int amount;
        bool credited;
    } cases[] = {{1, true}, {1000, true}, {1001, false}, {0, false}, {-5, false}, {INT_MAX, false}};
    for (const auto& c : cases) {
        // The balance carries over from row to row, so each row is compared with the count just
        // before it.
        const int before = diamonds();
        ActivityNatives::addTapjoyReward(c.amount);
        NativeCallQueue::getInstance()->runPending();
        EXPECT_EQ(diamonds(), c.credited ? before + c.amount : before) << c.amount;
    }
    // Without the setting no reward is taken.
    Settings::getInstance()->loadTexts("", "");
    ActivityNatives::addTapjoyReward(30);
    NativeCallQueue::getInstance()->runPending();
    // The two credited rows, 1 and 1000, are in the balance; the 30 is not.
    EXPECT_EQ(diamonds(), 20 + 1 + 1000);
}

TEST_F(ActivityNativesTest, CallsFromManyThreadsAtOnceAreEachDeliveredOnce) {
    // 8 threads with 50 calls of one diamond each make 400, so a lost or doubled call shows up as
    // a total other than 420.
    constexpr int THREADS = 8;
    constexpr int CALLS = 50;
    std::vector<std::thread> java;
    for (int t = 0; t < THREADS; ++t)
        java.emplace_back([] {
            for (int i = 0; i < CALLS; ++i)
                ActivityNatives::addTapjoyReward(1);
        });
    // The rendering thread keeps running frames meanwhile.
    for (int frame = 0; frame < 20; ++frame)
        NativeCallQueue::getInstance()->runPending();
    for (auto& thread : java)
        thread.join();
    // No thread can post any more, so this drain takes whatever the 20 frames did not.
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(diamonds(), 20 + THREADS * CALLS);
}

TEST_F(ActivityNativesTest, AnEffectPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    int runs = 0;
    // The outer effect adds 1 and the inner one 10, so the sum tells which have run. If the drain
    // also took effects posted during it, the first check would see 11.
    NativeCallQueue::getInstance()->post([&runs] {
        ++runs;
        NativeCallQueue::getInstance()->post([&runs] { runs += 10; });
    });
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(runs, 1);
    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(runs, 11);
}

// The desktop store reports through the activity's native methods, later, from its own thread;
// the purchase lands on the rendering thread like any other.
TEST_F(ActivityNativesTest, ADesktopPurchaseReachesThePurchaseManagerOnTheRenderingThread) {
    // Counted on the store's thread and polled on this one, hence atomic.
    std::atomic<int> reports{0};
    testing_support::TempDir install;
    platform::DesktopHostConfig config;
    config.writablePath = install.path();
    config.purchaseResult = "complete";
    config.purchaseCallbacks.nativeOnBuy = [&reports](const std::string& id) {
        ActivityNatives::onBuy(id);
        // Raised after onBuy, so once the test sees 1 the purchase is already in the queue and the
        // drain below will find it.
        ++reports;
    };
    auto host = std::make_shared<platform::DesktopHost>(config);
    platform::ScopedJavaBackend scope(host);
    engine::setLogSink([](const char*, const std::string&) {});
    IAPManager::getInstance()->purchaseItem("vip2");
    // Waits at most 2000 times 5 ms, about ten seconds, and stops at the first report.
    for (int i = 0; i < 2000 && reports == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::setLogSink(nullptr);
    ASSERT_EQ(reports, 1);
    // The report has come in, but its effect is still queued.
    EXPECT_FALSE(Player::isPaid());
    NativeCallQueue::getInstance()->runPending();
    EXPECT_TRUE(Player::isPaid());
}

}  // namespace
