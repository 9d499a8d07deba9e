#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "data/Player.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/TextureCache.h"
#include "frame/CrashHandler.h"
#include "frame/UILayerManager.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/DailyTasksLayer.h"
#include "menu/MenuButton.h"
#include "menu/UIScene.h"
#include "net/platform/JniUtils.h"
#include "platform/jni/JniBackend.h"

namespace {

using engine::Director;

void nativeInit(int width, int height) {
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, width, height);
}

class JniEntryPointsTest : public LaunchFixture {
protected:
    // The first native initialisation of a returning player's game, and the frames until its hub
    // is up and settled.
    void start(int width = 1024, int height = 614) {
        seasonedProfile();
        nativeInit(width, height);
        for (int i = 0; i < 90 && !hubReady(); ++i)
            render();
        ASSERT_TRUE(hubReady());
        settle();
    }
    bool hubReady() const {
        auto* scene = dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene());
        return scene && scene->getHub() && !scene->getCover();
    }
    // Long enough for any of the hub's transitions to end.
    void settle() {
        for (int i = 0; i < 40; ++i)
            render();
    }
    engine::MenuItem* dailyButton() const { return hub()->getBottomLayer()->getDailyButton(); }
    void render() {
        m_now += 1.0 / 60.0;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }
    BackgroundLayer* hub() const {
        for (std::size_t i = 0; i < UILayerManager::getInstance()->size(); ++i)
            if (auto* layer = dynamic_cast<BackgroundLayer*>(UILayerManager::getInstance()->getLayer(int(i))))
                return layer;
        return nullptr;
    }
    int hubCount() const {
        int count = 0;
        for (std::size_t i = 0; i < UILayerManager::getInstance()->size(); ++i)
            count += dynamic_cast<BackgroundLayer*>(UILayerManager::getInstance()->getLayer(int(i))) ? 1 : 0;
        return count;
    }
    // The centre of a node in view pixels (y down).
    static engine::Vec2 pixelsOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 centre =
            node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        return engine::GLView::getShared()->convertDesignToView(centre);
    }
    static void tapPixels(const engine::Vec2& p) {
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(nullptr, nullptr, 0, p.x, p.y);
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(nullptr, nullptr, 0, p.x, p.y);
    }
    static bool key(jint code) {
        return Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(nullptr, nullptr, code) ==
               JNI_TRUE;
    }
    // The focus native posts its effect; the next frame runs it.
    void focus(bool hasFocus) {
        Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(
            nullptr, nullptr, hasFocus ? JNI_TRUE : JNI_FALSE);
        render();
    }
};

TEST_F(JniEntryPointsTest, LoadInstallsTheJniBackendAndReportsJni14) {
    const std::shared_ptr<platform::JavaBackend> host = platform::getJavaBackend();
    // Without a virtual machine the Java side stays as it is.
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(platform::getJavaBackend(), host);

    auto* vm = reinterpret_cast<JavaVM*>(&m_now);  // never called
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    const auto backend = std::dynamic_pointer_cast<platform::JniBackend>(platform::setJavaBackend(host));
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->javaVM(), vm);
}

TEST_F(JniEntryPointsTest, FirstInitialisationLaunchesTheGame) {
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    nativeInit(1024, 614);
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    EXPECT_TRUE(CrashHandler::isInstalled());
    EXPECT_FLOAT_EQ(engine::GLView::getShared()->getFrameSize().width, 1024.f);
    EXPECT_FLOAT_EQ(engine::GLView::getShared()->getFrameSize().height, 614.f);
    render();
    EXPECT_NE(dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene()), nullptr);
    // The hub comes once the cover has preloaded the menu.
    EXPECT_EQ(hubCount(), 0);
    for (int i = 0; i < 40; ++i)
        render();
    EXPECT_EQ(hubCount(), 1);
}

// After a lost GL context only what lived in it is made again.
TEST_F(JniEntryPointsTest, LaterInitialisationOnlyReloadsGraphics) {
    Director::getInstance()->setRenderer(engine::SdlOffscreenRenderer::create(1024, 614));
    start();
    engine::Application* app = engine::Application::getInstance();
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("nail.png");
    ASSERT_NE(texture, nullptr);
    const uint32_t version = texture->getVersion();
    auto* sdl = static_cast<engine::SdlRenderer*>(Director::getInstance()->getRenderer());
    ASSERT_GT(sdl->getTextureStore().size(), 0u);  // the hub's pictures were uploaded
    int posted = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground",
                                                           [&posted](engine::Ref*) { ++posted; });
    const std::size_t preloads = audio().callsOf("preloadEffect").size();

    nativeInit(1024, 614);
    EXPECT_EQ(posted, 1);
    EXPECT_GT(texture->getVersion(), version);
    EXPECT_EQ(sdl->getTextureStore().size(), 0u);
    EXPECT_EQ(engine::Application::getInstance(), app);
    EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
    EXPECT_EQ(audio().callsOf("preloadEffect").size(), preloads);
    render();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(hubCount(), 1);
    EXPECT_GT(sdl->getTextureStore().size(), 0u);  // uploaded again when drawn
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Touches come in view pixels: on a surface twice the design size a button is found at twice
// its design position.
TEST_F(JniEntryPointsTest, TouchesArriveInViewPixels) {
    start(2048, 1228);
    ASSERT_NE(hub(), nullptr);
    const engine::Vec2 daily = pixelsOf(dailyButton());
    const engine::Vec2 design = dailyButton()->getParent()->convertToWorldSpace(dailyButton()->getPosition());
    EXPECT_NEAR(daily.x, 2.f * design.x, 2.f);
    tapPixels(daily);
    render();
    EXPECT_EQ(hub()->getPanel(), PANEL_DAILY_TASKS);
}

TEST_F(JniEntryPointsTest, CancelledTouchPressesNothing) {
    start();
    engine::MenuItem* button = dailyButton();
    const float scale = button->getScale();
    const engine::Vec2 p = pixelsOf(button);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(nullptr, nullptr, 0, p.x, p.y);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(nullptr, nullptr, 0, p.x + 5, p.y);
    EXPECT_FLOAT_EQ(button->getScale(), scale * ScaleMenuItemSprite::PRESSED_SCALE);  // pressed
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesCancel(nullptr, nullptr, 0, p.x + 5, p.y);
    EXPECT_FLOAT_EQ(button->getScale(), scale);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    tapPixels(p);
    EXPECT_EQ(hub()->getPanel(), PANEL_DAILY_TASKS);
}

// The popup closes on Back; on the map Back ends the game. Either way the hub consumes the key.
TEST_F(JniEntryPointsTest, BackClosesThePopupThenEndsTheGame) {
    start();
    tapPixels(pixelsOf(dailyButton()));
    settle();
    ASSERT_NE(hub()->getDailyTasksLayer(), nullptr);
    EXPECT_TRUE(key(ANDROID_KEYCODE_BACK));
    settle();
    EXPECT_EQ(hub()->getDailyTasksLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    EXPECT_FALSE(Director::getInstance()->isPurgeRequested());
    EXPECT_TRUE(key(ANDROID_KEYCODE_BACK));
    EXPECT_TRUE(Director::getInstance()->isPurgeRequested());
    EXPECT_TRUE(key(ANDROID_KEYCODE_MENU));
    EXPECT_FALSE(key(24));  // volume up stays with the system
}

TEST_F(JniEntryPointsTest, ThePopupsButtonClosesItWithAClick) {
    start();
    tapPixels(pixelsOf(dailyButton()));
    settle();
    DailyTasksLayer* popup = hub()->getDailyTasksLayer();
    ASSERT_NE(popup, nullptr);
    m_now += 0.25;  // past the click's replay gap
    audio().clearCalls();
    tapPixels(pixelsOf(popup->getCloseButton()));
    ASSERT_EQ(audio().callsOf("playEffect").size(), 1u);
    EXPECT_EQ(audio().callsOf("playEffect")[0].path, "Audio/click.ogg");
    settle();
    EXPECT_EQ(hub()->getDailyTasksLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

// While the popup is up nothing below it can be pressed.
TEST_F(JniEntryPointsTest, ThePopupCoversTheHub) {
    start();
    const engine::Vec2 lottery = pixelsOf(hub()->getBottomLayer()->getLotteryButton());
    tapPixels(pixelsOf(dailyButton()));
    settle();
    tapPixels(lottery);
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_DAILY_TASKS);
    EXPECT_EQ(hub()->getLotteryLayer(), nullptr);
}

TEST_F(JniEntryPointsTest, PauseAndResumeReachTheApplication) {
    // Before the launch there is nothing to pause.
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(nullptr, nullptr);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(nullptr, nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());

    start();
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(nullptr, nullptr);
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(JniUtils::s_bBgMusicPaused);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(nullptr, nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(Director::getInstance()->isAnimating());
}

// The music paused by the background or by losing focus resumes when focus comes back, and only
// then, and only while music is enabled.
TEST_F(JniEntryPointsTest, FocusPausesAndResumesTheMusic) {
    start();
    audio().clearCalls();
    // Handed to the rendering thread: nothing changes before the next frame.
    Java_com_varnholde_brindlecaskorn_GameActivity_nativeOnWindowFocusChanged(nullptr, nullptr, JNI_FALSE);
    EXPECT_TRUE(JniUtils::s_bWindowHasFocus);
    EXPECT_TRUE(audio().getCalls().empty());
    render();
    EXPECT_FALSE(JniUtils::s_bWindowHasFocus);
    focus(true);
    audio().clearCalls();
    focus(false);
    EXPECT_FALSE(JniUtils::s_bWindowHasFocus);
    EXPECT_TRUE(JniUtils::s_bBgMusicPaused);
    focus(true);
    EXPECT_TRUE(JniUtils::s_bWindowHasFocus);
    EXPECT_FALSE(JniUtils::s_bBgMusicPaused);
    focus(true);
    EXPECT_EQ(audio().getCalls(), (std::vector<engine::AudioCall>{engine::AudioCall("pauseMusic"),
                                                                  engine::AudioCall("resumeMusic")}));

    audio().clearCalls();
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnPause(nullptr, nullptr);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeOnResume(nullptr, nullptr);
    EXPECT_EQ(audio().callsOf("resumeMusic").size(), 0u);
    focus(true);
    EXPECT_EQ(audio().callsOf("resumeMusic").size(), 1u);

    Player::setMusicEnabled(false);
    audio().clearCalls();
    focus(false);
    focus(true);
    EXPECT_FALSE(JniUtils::s_bBgMusicPaused);
    EXPECT_EQ(audio().getCalls(), std::vector<engine::AudioCall>{engine::AudioCall("pauseMusic")});
    Player::setMusicEnabled(true);
}

}  // namespace
