/*
 * Launches the real GameApplication on the fixture's simulated host and checks the launch steps,
 * the first menu frames, the design resolution, sounds, the way to the background and back, and
 * teardown. Order is checked in two ways: a callback at the first preload captures the state
 * reached so far, and positions in the event log are compared. Teardown is followed through probe
 * objects whose destructors report to a list the test owns. A test may delete the application that
 * launch() returns; otherwise the fixture does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/labels/FontTable.h"
#include "engine/textures/TextureCache.h"
#include "frame/GameApplication.h"
#include "frame/JsonHelper.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/Screen.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/Updater.h"
#include "frame/engine/RoutedAudioEngine.h"
#include "menu/BackgroundLayer.h"
#include "menu/CoverLayer.h"
#include "menu/UIScene.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"
#include "support/TextInbox.h"

namespace {

using engine::Director;

class LaunchTest : public LaunchFixture {
protected:
    GameApplication* launch(float width = 1024.f, float height = 614.f) {
        // Has to come before run(), because the launch works out the design resolution from the
        // frame size.
        setFrameSize(width, height);
        auto* app = new GameApplication();
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(app->run(), 0);
        return app;
    }
};

// What the launch has done by the time it preloads the sounds.
struct LaunchState {
    // The flags start false and the interval at zero, so the checks fail if the callback never
    // runs.
    bool viewSet = false;
    bool screenMade = false;
    engine::Size design;
    bool noBorder = false;
    bool touchRouter = false;
    bool keyRouter = false;
    double interval = 0.0;
    bool menuSceneNext = false;
    bool updater = false;
    bool bus = false;
};

// The statistics events of the program, caught instead of posted.
TextInbox& statisticsEvents() {
    // A function static outlives each test, so the transport in the process-wide statistics
    // manager keeps a valid target after the test that set it.
    static TextInbox s_inbox;
    return s_inbox;
}

TEST_F(LaunchTest, LaunchRunsItsStepsInOrder) {
    // Installed before launch(), because the launch itself sends the login event that is checked
    // at the end.
    StatisticsManager::getInstance()->setTransport(
        [](const std::string& text) { return statisticsEvents().take(text); });
    LaunchState state;
    // Runs in the middle of launch(). The values are copied out here because later steps of the
    // launch may change what the director and the view report.
    onFirstPreload = [&state] {
        Director* director = Director::getInstance();
        engine::GLView* view = engine::GLView::getShared();
        state.viewSet =
            director->getOpenGLView() == view && director->getProjection() == engine::Projection::P2D;
        state.screenMade = Screen::getCurrentScreen() != nullptr;
        state.design = view->getDesignResolutionSize();
        state.noBorder = view->getResolutionPolicy() == engine::ResolutionPolicy::NO_BORDER;
        state.touchRouter = director->getTouchDispatcher()->hasDelegate(LayerTouchDispatcher::getInstance());
        state.keyRouter = director->getKeypadDispatcher()->hasDelegate(LayerKeyDispatcher::getInstance());
        state.interval = director->getAnimationInterval();
        // The menu scene is only queued at this point; it becomes the running scene with the first
        // frame.
        state.menuSceneNext = dynamic_cast<UIScene*>(director->getNextScene()) != nullptr;
        state.updater = director->getUpdater() == Updater::getInstance();
        state.bus = SignalDispatcher::hasInstance();
    };
    launch();

    EXPECT_TRUE(state.viewSet);
    EXPECT_TRUE(state.screenMade);
    EXPECT_FLOAT_EQ(state.design.width, 1024.f);
    EXPECT_FLOAT_EQ(state.design.height, 614.f);
    EXPECT_TRUE(state.noBorder);
    EXPECT_TRUE(state.touchRouter);
    EXPECT_TRUE(state.keyRouter);
    EXPECT_DOUBLE_EQ(state.interval, 1.0 / 60.0);
    EXPECT_TRUE(state.menuSceneNext);
    EXPECT_TRUE(state.updater);
    EXPECT_TRUE(state.bus);

    // The audio routing reads the model, then the preload does for its gaps.
    const int routing = indexOf("java getDeviceModel");
    // The search starts one past the first hit, as both readings leave the same text in the log.
    const int gaps = indexOf("java getDeviceModel", routing + 1);
    // The first and last sound of each batch mark its bounds, so the comparisons below show that
    // the effects are done before the music begins.
    const int firstEffect = indexOf("audio preloadEffect Audio/click.ogg");
    const int lastEffect = indexOf("audio preloadEffect Audio/10.ogg");
    const int firstMusic = indexOf("audio preloadMusic Audio/bg_easy.ogg");
    const int lastMusic = indexOf("audio preloadMusic Audio/lose.ogg");
    const int profile = indexOf("java getBoolForKey prefs_key_sound_enabled");
    const int deviceId = indexOf("java getDeviceID");
    const int referrer = indexOf("java getStringForKey ref");
    // Only this position needs a check against -1. Each later one must exceed the one before it,
    // so an event that never came, at -1, breaks the chain by itself.
    ASSERT_GE(routing, 0);
    EXPECT_GT(gaps, routing);
    EXPECT_GT(firstEffect, gaps);
    EXPECT_GT(lastEffect, firstEffect);
    EXPECT_GT(firstMusic, lastEffect);
    EXPECT_GT(lastMusic, firstMusic);
    EXPECT_GT(profile, lastMusic);
    EXPECT_GT(deviceId, profile);
    EXPECT_GT(referrer, deviceId);
    // The teardown test expects the same number of unloadEffect calls, so the two counts change
    // together when an effect is added.
    EXPECT_EQ(audio().callsOf("preloadEffect").size(), 57u);
    EXPECT_EQ(audio().callsOf("preloadMusic").size(), 6u);

    const auto events = statisticsEvents().waitFor(1);
    // A fatal check, because events[0] below would read past the end of an empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(JsonNode::parse(events[0])["cmd"], "login");
    EXPECT_EQ(StatisticsManager::getInstance()->getUrl(),
              Settings::getInstance()->getString(Settings::STATISTICS_SERVER_URL));
    // Two empty texts would pass the comparison above, so the URL is also checked for content.
    EXPECT_FALSE(StatisticsManager::getInstance()->getUrl().empty());
}

TEST_F(LaunchTest, LaunchInstallsTheEngineExtensions) {
    launch();
    EXPECT_TRUE(engine::FontTable::getInstance()->isRegistered("Arial"));
    EXPECT_EQ(engine::FontTable::getInstance()->pathForName("Arial"), "Font/DejaVuSans.ttf");
    // A packed picture is served from its ".bin" twin.
    EXPECT_NE(engine::TextureCache::getInstance()->addImage("Images/test/packed.pvr"), nullptr);
    // The launch puts a router in front of the backend the fixture installed. The recording engine
    // stays underneath it, which is why audio() still sees the calls made through the router.
    auto* routed = dynamic_cast<RoutedAudioEngine*>(engine::AudioEngine::getInstance());
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->getBackend(), &audio());
    EXPECT_FALSE(routed->usesOpenSL());
}

// The first frame shows the menu scene's cover; once it has preloaded the menu the hub comes,
// with the menu music.
TEST_F(LaunchTest, TheCoverComesFirstThenTheHubWithTheMenuMusic) {
    launch();
    // One frame turns the queued menu scene into the running one, with the cover on top of the
    // layer stack.
    frame();
    auto* scene = dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<CoverLayer*>(UILayerManager::getInstance()->getTopLayer()), nullptr);
    EXPECT_TRUE(audio().callsOf("playMusic").empty());
    ASSERT_NE(runUntilHub(), nullptr);
    // Uses the scene pointer taken on the first frame, which relies on the same scene staying
    // alive while its cover gives way to the hub.
    EXPECT_EQ(GameData::s_backgroundLayer, scene->getHub());
    EXPECT_EQ(audio().callsOf("playMusic"),
              std::vector<engine::AudioCall>{engine::AudioCall("playMusic", "Audio/ui_bg.ogg", true)});
}

TEST_F(LaunchTest, DesignResolutionIsTheScaledDesignSize) {
    struct Case {
        float width, height;
        float designWidth, designHeight;
    };
    // The scale is the smaller of width / 1024 and height / 614, and both sides are divided by it.
    // For 2048 x 1536 that is 2, which keeps the width at 1024 and gives 768 in height. For 2560 x
    // 1080 it is 1080 / 614, about 1.759, which keeps 614 and gives 1455.4 in width.
    const Case cases[] = {
        {1024, 614, 1024, 614},
        {2048, 1536, 1024, 768},     // squarer than the design: taller
        {2560, 1080, 1455.4f, 614},  // wider: longer
        {614, 1024, 1024, 614},      // a portrait surface is taken as landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        GameApplication* app = launch(c.width, c.height);
        const engine::Size design = engine::GLView::getShared()->getDesignResolutionSize();
        EXPECT_NEAR(design.width, c.designWidth, 0.1f);
        EXPECT_NEAR(design.height, c.designHeight, 0.1f);
        // Each case is a launch of its own inside one test, so the application goes and the
        // director and the view are reset between cases. The clock is handed to the director again
        // after its reset, as in SetUp.
        delete app;
        Director::getInstance()->reset();
        engine::GLView::getShared()->reset();
        Director::getInstance()->setClock([this] { return m_now; });
    }
}

// The bus is made at launch, so a delayed or repeated sound plays in the menu too.
TEST_F(LaunchTest, DelayedAndRepeatedSoundsPlayInTheMenu) {
    launch();
    frame();
    // The head shot is asked for first but with a delay of 10, the money sound second with a count
    // of 2 and no delay. Both money sounds therefore play before the head shot, and the last
    // number of each expected call counts them 1 to 3 in playing order.
    EXPECT_TRUE(SoundPlayer::play(SND_HEAD_SHOT, 1, 10));
    EXPECT_TRUE(SoundPlayer::play(SND_ADD_MONEY, 2, 0));
    frames(3);
    EXPECT_EQ(
        audio().callsOf("playEffect"),
        (std::vector<engine::AudioCall>{engine::AudioCall("playEffect", "Audio/add_money.ogg", false, 1),
                                        engine::AudioCall("playEffect", "Audio/add_money.ogg", false, 2),
                                        engine::AudioCall("playEffect", "Audio/head_shot.ogg", false, 3)}));
}

class ProbeLayer : public Layer {
public:
    // Does the work of a create(): init() and autorelease(). The pointer from new is already owned
    // by the pool, so a test must not release it itself.
    explicit ProbeLayer(std::vector<std::string>* events) : m_events(events) {
        init();
        autorelease();
    }
    ~ProbeLayer() override {
        // The callback runs before the layer's own entry is written, so what it logs comes first,
        // as "guns released" does before "layer released" in the teardown test.
        if (onRelease) onRelease();
        m_events->push_back("layer released");
    }
    std::function<void()> onRelease;

private:
    // Belongs to the test and has to outlive the layer, whose destructor writes to it.
    std::vector<std::string>* m_events;
};

// The hook runs after the draw of every frame, paused or not: a layer closed in a frame is gone at
// its end.
TEST_F(LaunchTest, ALayerClosedInAFrameIsReleasedAtItsEndEvenWhilePaused) {
    launch();
    frame();
    std::vector<std::string> events;
    auto* layer = new ProbeLayer(&events);
    Director::getInstance()->getRunningScene()->addChild(layer);
    // Drains the reference from creation while the layer is in the scene, so that reference cannot
    // be what keeps it alive below.
    frame();
    Director::getInstance()->pause();
    layer->removeFromParent();
    // Out of the scene but not yet destroyed: the layer manager holds a closed layer until the
    // hook at the end of the frame.
    EXPECT_TRUE(events.empty());
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"layer released"});
}

// Logs what it hears and when it goes.
class ProbeTerminal : public SignalTerminal {
public:
    ProbeTerminal(std::vector<std::string>* events, int slot) : m_events(events), m_slot(slot) {}
    // Reports its end through onRelease alone, so a probe without one goes silently.
    ~ProbeTerminal() override {
        if (onRelease) onRelease();
    }
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref*) override {
        m_events->push_back(std::to_string(m_slot) + " heard " + std::to_string(signal) + " from " +
                            std::to_string(from));
    }
    std::function<void()> onRelease;

private:
    std::vector<std::string>* m_events;
    int m_slot;
};

TEST_F(LaunchTest, BackgroundAndForegroundReachEveryTerminalButTheSystem) {
    GameApplication* app = launch();
    frame();
    std::vector<std::string> heard;
    // Slot 0 gets a probe although it is the sender: its absence from the expected lists shows
    // that the signal does not come back to it. Slot 3 gets no probe.
    for (int slot : {0, 1, 2, 4, 5, 6, 7}) {
        auto* probe = new ProbeTerminal(&heard, slot);
        SignalDispatcher::registerTerminal(static_cast<TERMINAL>(slot), probe);
        // The dispatcher keeps the probe alive after registration, so the test gives up the
        // reference it got from new and the probe goes with the bus.
        probe->release();
    }
    // Drops the calls made during the launch, so the whole list can be compared below.
    audio().clearCalls();

    app->applicationDidEnterBackground();
    Director* director = Director::getInstance();
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(JniUtils::s_bBgMusicPaused);
    EXPECT_EQ(audio().getCalls(), std::vector<engine::AudioCall>{engine::AudioCall("pauseMusic")});
    // The full list is compared, which fixes the slot order as well as the rule that each terminal
    // hears the signal once.
    const std::vector<std::string> background = {"1 heard 23 from 0", "2 heard 23 from 0",
                                                 "4 heard 23 from 0", "5 heard 23 from 0",
                                                 "6 heard 23 from 0", "7 heard 23 from 0"};
    EXPECT_EQ(heard, background);

    heard.clear();
    app->applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->isAnimating());
    const std::vector<std::string> foreground = {"1 heard 24 from 0", "2 heard 24 from 0",
                                                 "4 heard 24 from 0", "5 heard 24 from 0",
                                                 "6 heard 24 from 0", "7 heard 24 from 0"};
    EXPECT_EQ(heard, foreground);
    // The music waits for the window's focus.
    EXPECT_EQ(audio().getCalls(), std::vector<engine::AudioCall>{engine::AudioCall("pauseMusic")});
    EXPECT_TRUE(JniUtils::s_bBgMusicPaused);
}

TEST_F(LaunchTest, TeardownReleasesGunsLayersBusScreenAndEffectsInOrder) {
    GameApplication* app = launch();
    frame();
    std::vector<std::string> events;
    // Gives the teardown a gun to release; the layer's callback then tells whether it went before
    // the layers.
    GameData::setSelectedGunOne(GunData::create(GUN_M9));
    ASSERT_NE(GameData::getSelectedGunOne(), nullptr);
    auto* layer = new ProbeLayer(&events);  // made, never shown: only the stack holds it after this frame
    layer->onRelease = [&events] {
        events.push_back(std::string("guns ") + (GameData::getSelectedGunOne() ? "kept" : "released"));
    };
    frame();
    auto* terminal = new ProbeTerminal(&events, 6);
    // Runs in the terminal's destructor while the bus is being taken down, and notes what still
    // stands. A kept screen and zero unloaded effects prove that both are dealt with after the
    // bus.
    terminal->onRelease = [this, &events] {
        events.push_back(std::string("bus released, screen ") +
                         (Screen::getCurrentScreen() ? "kept" : "gone") + ", effects unloaded " +
                         std::to_string(audio().callsOf("unloadEffect").size()));
    };
    SignalDispatcher::registerTerminal(TERM_REPORT, terminal);
    terminal->release();

    delete app;
    const std::vector<std::string> expected = {"guns released", "layer released",
                                               "bus released, screen kept, effects unloaded 0"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(SignalDispatcher::hasInstance());
    EXPECT_EQ(Screen::getCurrentScreen(), nullptr);
    EXPECT_TRUE(UILayerManager::getInstance()->empty());
    // The zero seen from the terminal has become the full count: the effects are unloaded before
    // the delete returns.
    EXPECT_EQ(audio().callsOf("unloadEffect").size(), 57u);
    // The sound player left the scheduler with the bus: frames go on without it.
    frames(2);
}

}  // namespace
