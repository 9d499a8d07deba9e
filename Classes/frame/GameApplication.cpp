#include "frame/GameApplication.h"

#include "battle/AreaMapCache.h"
#include "battle/MissionManager.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/Preferences.h"
#include "frame/Screen.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/Updater.h"
#include "frame/engine/FontTableLoader.h"
#include "frame/engine/PackedTextureLoader.h"
#include "frame/engine/RoutedAudioEngine.h"
#include "menu/UIScene.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* KEY_REFERRER = "ref";

void installEngineExtensions() {
    PackedTextureLoader::install();
    FontTableLoader::load();
    RoutedAudioEngine::install();
}
}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    installEngineExtensions();

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::getShared();
    director->setOpenGLView(view);
    director->setProjection(engine::Projection::P2D);

    const engine::Size frame = director->getWinSize();
    Screen* screen = Screen::init(frame.width, frame.height);
    view->setDesignResolutionSize(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight(),
                                  engine::ResolutionPolicy::NO_BORDER);

    LayerTouchDispatcher::getInstance()->registerTouch();
    LayerKeyDispatcher::getInstance()->registerUIKeyDispatcher();

    director->setAnimationInterval(FRAME_INTERVAL);
    director->runWithScene(UIScene::create());
    director->registerUpdater(Updater::getInstance());

    // Making the bus schedules the sound player's update, so delayed and repeated plays are
    // carried out in the menu too, not only once a battle has made the bus.
    SignalDispatcher::getTerminal(TERM_SOUND);
    SoundPlayer::preloadAll();

    Player::init();
    GameData::init();
    MissionManager::getInstance().initData();

    StatisticsManager* statistics = StatisticsManager::getInstance();
    statistics->init(Settings::getInstance()->getString(Settings::STATISTICS_SERVER_URL).c_str());
    const std::string deviceId = JniUtils::getDeviceID();
    const std::string referrer = Preferences::getInstance()->getStringForKey(KEY_REFERRER, "");
    statistics->onStart(deviceId.c_str(), referrer.c_str(), GameData::getDataVersion(), Player::getLevel(),
                        Player::getCoins(), Player::getDiamonds());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
    SoundPlayer::pauseBGMusic();
    JniUtils::s_bBgMusicPaused = true;
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_ENTER_BACKGROUND, nullptr);
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    director->resume();
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_ENTER_FOREGROUND, nullptr);
}

GameApplication::~GameApplication() {
    AreaMapCache::clean();
    GameData::releaseGuns();
    UILayerManager::getInstance()->clean();
    // Unschedules the sound player's update before the sound player goes with the bus.
    SignalDispatcher::destroyInstance();
    Screen::destroyCurrentScreen();
    SoundPlayer::unloadAll();
}
