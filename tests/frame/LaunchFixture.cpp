/*
 * Sets up the process-wide services a launch needs, runs frames on a simulated clock and puts the
 * services back afterwards. An audio engine derived from the recording one and a Java backend in
 * front of the desktop host both append to m_events before they pass a call on, so the order
 * between audio and Java calls can be checked with indexOf(). The director and the sound player
 * read the same m_now, which frame() moves.
 */
#include "LaunchFixture.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TextInput.h"
#include "engine/labels/FontTable.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/Preferences.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "menu/BackgroundLayer.h"
#include "menu/UIScene.h"
#include "net/platform/JniUtils.h"
#include "platform/desktop/DesktopHost.h"

// Four calls reach the event log. Others that the tests look at, such as playEffect and
// pauseMusic, are only recorded by the base class and are read through audio().
class LaunchFixture::EventAudioEngine : public engine::RecordingAudioEngine {
public:
    explicit EventAudioEngine(LaunchFixture& test) : m_test(test) {}

    void preloadEffect(const std::string& path) override {
        note("preloadEffect", path);
        RecordingAudioEngine::preloadEffect(path);
    }
    void preloadMusic(const std::string& path) override {
        note("preloadMusic", path);
        RecordingAudioEngine::preloadMusic(path);
    }
    // Logs directly and not through note(), so music that starts playing does not set off
    // onFirstPreload.
    void playMusic(const std::string& path, bool loop) override {
        m_test.m_events.push_back("audio playMusic " + path);
        RecordingAudioEngine::playMusic(path, loop);
    }
    void unloadEffect(const std::string& path) override {
        m_test.m_events.push_back("audio unloadEffect " + path);
        RecordingAudioEngine::unloadEffect(path);
    }

private:
    void note(const char* method, const std::string& path) {
        if (!m_test.m_preloaded) {
            // The flag is set before the callback, so a preload made inside the callback does not
            // call it again. It lives in the fixture, so the callback runs once per test, even
            // when a test launches several times. The callback also comes before the event is
            // logged and sees m_events as they stood before the first preload.
            m_test.m_preloaded = true;
            if (m_test.onFirstPreload) m_test.onFirstPreload();
        }
        m_test.m_events.push_back(std::string("audio ") + method + " " + path);
    }
    LaunchFixture& m_test;
};

class LaunchFixture::EventJavaBackend : public platform::JavaBackend {
public:
    EventJavaBackend(LaunchFixture& test, std::shared_ptr<platform::JavaBackend> host)
        : m_test(test), m_host(std::move(host)) {}

    std::optional<platform::JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                  const std::string& signature,
                                                  const platform::JavaArgs& args) override {
        std::string event = "java " + method;
        // Only a leading text argument is added: a key lookup becomes "java getBoolForKey
        // prefs_key_sound_enabled", a call without arguments just "java getDeviceID".
        if (!args.empty() && args[0].kind() == platform::JavaValue::Kind::STRING)
            event += " " + args[0].asString();
        m_test.m_events.push_back(event);
        return m_host->callStatic(classPath, method, signature, args);
    }

private:
    LaunchFixture& m_test;
    std::shared_ptr<platform::JavaBackend> m_host;
};

void LaunchFixture::SetUp() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView::getShared()->reset();
    // The clock reads m_now through this fixture, so the director must not keep it once the
    // fixture is destroyed.
    director->setClock([this] { return m_now; });

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    files->setWritablePath(m_dataDir.path());
    // The settings as a fresh start reads them, whatever an earlier test of the program left.
    Settings::getInstance()->load();

    platform::DesktopHostConfig config;
    config.writablePath = m_dataDir.path();
    // The backend found here is kept so that TearDown can put it back.
    m_previousJava = platform::setJavaBackend(
        std::make_shared<EventJavaBackend>(*this, std::make_shared<platform::DesktopHost>(config)));

    auto audio = std::make_unique<EventAudioEngine>(*this);
    // Taken before the move, because the unique_ptr is null afterwards. The audio engine owns the
    // object, so audio() may be used only while the backend stays installed.
    m_audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));

    SoundPlayer::reset();
    SoundPlayer::setClock([this] { return nowMs(); });
    engine::setLogSink([](const char*, const std::string&) {});
}

void LaunchFixture::TearDown() {
    engine::Director* director = engine::Director::getInstance();
    // Comes before the services are emptied, because the application's own teardown still unloads
    // the effects through the audio backend and releases the bus and the screen. A test may have
    // deleted the application already; deleting null does nothing.
    delete engine::Application::getInstance();
    GameData::setCurrentMission(nullptr);
    director->reset();
    SignalDispatcher::destroyInstance();
    UILayerManager::getInstance()->clean();
    LayerTouchDispatcher::getInstance()->unregisterTouch();
    Screen::destroyCurrentScreen();
    GameData::setGameState(GAME_STATE_RUNNING);
    JniUtils::s_bWindowHasFocus = true;
    // These flags are static and outlive the fixture; the background test, for one, ends with this
    // one true.
    JniUtils::s_bBgMusicPaused = false;
    engine::GLView::getShared()->reset();
    engine::NotificationCenter::getInstance()->clear();
    engine::AutoreleasePool::getInstance()->clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::TextureCache::getInstance()->setFallbackLoader(nullptr);
    ResourceManager::getInstance()->reset();
    engine::FontTable::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    // The sound clock captures the fixture as well, so it has to go before the fixture does.
    SoundPlayer::setClock(nullptr);
    SoundPlayer::reset();
    engine::AudioEngine::setBackend(nullptr);
    platform::setJavaBackend(m_previousJava);
    engine::setLogSink(nullptr);
}

void LaunchFixture::setFrameSize(float width, float height) {
    engine::GLView::getShared()->setFrameSize(width, height);
}

void LaunchFixture::frame(float dt) {
    // The clock moves first, so the frame about to run sees `dt` as the time since the last one.
    m_now += dt;
    engine::Director::getInstance()->mainLoop();
}

int64_t LaunchFixture::nowMs() const {
    // Rounded, not cut, since m_now sums up sixtieths of a second. The start at 100.0 gives
    // 100000; one default frame later 100.01667 gives 100017, where a plain cast would give
    // 100016.
    return static_cast<int64_t>(std::llround(m_now * 1000.0));
}

int LaunchFixture::indexOf(const std::string& event, int from) const {
    // A negative `from` starts at the front and one past the end gives -1. Passing the last hit
    // plus one finds the next occurrence.
    for (int i = std::max(from, 0); i < static_cast<int>(m_events.size()); ++i)
        if (m_events[i] == event) return i;
    return -1;
}

int LaunchFixture::countOf(const std::string& event) const {
    return static_cast<int>(std::count(m_events.begin(), m_events.end(), event));
}

void LaunchFixture::seasonedProfile() {
    Preferences* preferences = Preferences::getInstance();
    for (const char* key : {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO,
                            SaveKeys::GUIDE_BATTLE_INTRO, SaveKeys::DAILY_REWARD_ACHIEVED})
        preferences->setBoolForKey(key, true);
    // A last start "today" for every clock the test may run on: no new day clears the reward.
    preferences->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    preferences->setIntForKey(SaveKeys::LAST_DAY, 1);
}

BackgroundLayer* LaunchFixture::runUntilHub(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        frame();
        auto* scene = dynamic_cast<UIScene*>(engine::Director::getInstance()->getRunningScene());
        // Tested after each frame, so a scene of another type only costs a frame. With the default
        // of 90 frames the wait gives up after 1.5 seconds of test time.
        if (scene && scene->getHub() && !scene->getCover() && !scene->getLoadingLayer())
            return scene->getHub();
    }
    return nullptr;
}
