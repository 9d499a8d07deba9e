/*
 * Brings the menu up for a test and takes it down again. SetUp installs the clocks, the stored
 * profile, a recording audio backend and an inbox for statistics, then runs a scene and loads its
 * sprite sheets; TearDown puts the process-wide singletons back. A test then calls openHub, plays
 * through the touch and key dispatchers, and reads the outcome from the sounds, events and log
 * lines gathered meanwhile. The order in SetUp counts: paths come before the settings, preferences
 * before the profile that is read from them, and the scene before the sheets loaded for it.
 */
#include "MenuFixture.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/LayoutUtil.h"
#include "frame/Preferences.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/Updater.h"
#include "menu/BackgroundLayer.h"
#include "net/IAPManager.h"
#include "net/StatisticsManager.h"
#include "net/platform/NativeCallQueue.h"

namespace {
// Began, moved and ended share this id, so the dispatcher sees one finger through a whole gesture.
constexpr int TOUCH_ID = 1;
}

// The inbox is static, so the transport set in SetUp can reach it from the reporter's thread
// without capturing a fixture. As it outlives a single test, SetUp has to clear it.
TextInbox& MenuFixture::statistics() {
    static TextInbox s_inbox;
    return s_inbox;
}

void MenuFixture::FrameUpdater::onEveryFrame(float dt) {
    Updater::getInstance()->onEveryFrame(dt);
}

void MenuFixture::SetUp() {
    EngineTest::SetUp();
    // Each line is kept as "tag: text", so logged() can search for the tag as well as the message.
    engine::setLogSink([this](const char* tag, const std::string& line) {
        m_log.push_back(std::string(tag) + ": " + line);
    });
    m_store.start("complete");
    // The source reads m_wallNow at each call, so a test moves the time by changing that member.
    WallClock::setSource([this] { return m_wallNow; });

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    files->setWritablePath(m_writable.path());
    Settings::getInstance()->load();
    // Copied only after setWritablePath, so that GameData points into this test's temporary
    // directory.
    GameData::s_WriteablePath = files->getWritablePath();

    Preferences* prefs = Preferences::getInstance();
    for (const char* key : {"prefs_key_guide_equip", "prefs_key_guide_mission", "prefs_key_guide_ammo",
                            "prefs_key_guide_battle_intro", "prefs_key_daily_reward_achieved"})
        prefs->setBoolForKey(key, true);
    prefs->setIntForKey("prefs_key_last_year", 9999);
    prefs->setIntForKey("prefs_key_last_day", 1);
    // No rating prompt on the way back from a panel, no special offer at hub entry (one just ended).
    prefs->setBoolForKey("prefs_key_rate_clicked", true);
    // The stored time is 1718452790, ten seconds before the fixture's clock begins.
    SaveStore::setTime(SaveKeys::LAST_SPECIAL_TIME, WALL_START - 10);
    prefs->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, true);
    GameData::initCopy();
    GameData::useJsonInit();
    reloadProfile();

    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    // The pointer is taken before the move empties the unique_ptr. The engine owns the recorder
    // from then on, so audio() and takeSounds() work only until TearDown drops the backend.
    m_audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));
    SoundPlayer::reset();
    // Each reading is 10000 later than the one before (10000, 20000, ...), so two sounds played in
    // the same frame still look far apart in time.
    SoundPlayer::setClock([this] { return m_soundClock += 10000; });
    // Every event is delivered at once; what earlier tests left queued is drained first.
    StatisticsManager* reporter = StatisticsManager::getInstance();
    reporter->setTransport([](const std::string& text) { return statistics().take(text); });
    // With no wait between attempts, a refused event does not hold up drainStatistics.
    reporter->setRetryWait([](int) { return std::chrono::milliseconds(0); });
    // Drained once the transport is in place, so leftovers land in the inbox, and cleared right
    // after, so that event(1) is the first event of this test.
    drainStatistics();
    statistics().clear();

    useScreen(1024.f, 614.f);
    LayerTouchDispatcher::getInstance()->registerTouch();
    LayerKeyDispatcher::getInstance()->registerUIKeyDispatcher();
    engine::Director::getInstance()->registerUpdater(&m_updater);
    m_scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_scene);
    frame();
    ResourceManager* resources = ResourceManager::getInstance();
    char sheet[64];
    for (int id = 1; id <= 16; ++id) {
        // The number is padded to two digits: id 1 gives Images/ui_gun/gun_01 with .plist and
        // .png, id 16 gives gun_16.
        std::snprintf(sheet, sizeof sheet, "Images/ui_gun/gun_%02d", id);
        resources->loadPlist(m_scene, std::string(sheet) + ".plist", std::string(sheet) + ".png");
    }
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(sheet, sizeof sheet, "Images/plist/ui_common_%02d", i);
        resources->loadPlist(m_scene, std::string(sheet) + ".plist", std::string(sheet) + ".png");
    }
    resources->loadPlist(m_scene, "Images/plist/ui_shared.plist", "Images/plist/ui_shared.png");
    // Drops whatever was played during the set-up, so the first call in a test reports only later
    // sounds.
    takeSounds();
}

// Waits for the reporter's own thread to empty its queue. The wait is bounded at 1000 looks of 5
// ms, about 5 s, and then returns even if events remain, so a stuck reporter cannot hang the run.
void MenuFixture::drainStatistics() {
    StatisticsManager* reporter = StatisticsManager::getInstance();
    for (int i = 0; i < 1000 && !reporter->empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void MenuFixture::TearDown() {
    // Nothing of this test reaches the next one's inbox.
    drainStatistics();
    StatisticsManager::getInstance()->setRetryWait(nullptr);
    NativeCallQueue::getInstance()->runPending();
    // A static pointer, cleared here so that it does not carry over into the next test.
    IAPManager::m_pSender = nullptr;
    // The hub is a child of the scene, so the pointer is dropped before removeAllChildren can
    // leave it dangling.
    m_hub = nullptr;
    m_scene->removeAllChildren();
    frame();
    // The sheets were loaded under m_scene, so they are released under it too, before the director
    // is reset.
    ResourceManager::getInstance()->releaseResources(m_scene);
    GameData::releaseGuns();
    GameData::clean();
    GameData::setBattleGame(false);
    SignalDispatcher::destroyInstance();
    engine::Director::getInstance()->reset();
    UILayerManager::getInstance()->clean();
    LayerTouchDispatcher::getInstance()->unregisterTouch();
    ResourceManager::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Both clock callbacks capture this fixture, so they must be gone before it is destroyed.
    SoundPlayer::setClock(nullptr);
    SoundPlayer::reset();
    engine::AudioEngine::setBackend(nullptr);
    WallClock::setSource(nullptr);
    *DiscountManager::getInstance() = DiscountManager();
    engine::FileUtils::getInstance()->reset();
    Screen::destroyCurrentScreen();
    m_store.stop();
    EngineTest::TearDown();
}

void MenuFixture::useScreen(float width, float height) {
    engine::GLView* view = engine::GLView::getShared();
    view->setFrameSize(width, height);
    // Screen::init has to come first: the design resolution set next is read from the screen it
    // returns.
    Screen* screen = Screen::init(width, height);
    view->setDesignResolutionSize(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight(),
                                  engine::ResolutionPolicy::NO_BORDER);
}

// Returns null if the hub cannot be created. The entry transition has run and its sounds are
// discarded on return, so takeSounds() then reports only what the test itself causes.
BackgroundLayer* MenuFixture::openHub() {
    m_hub = BackgroundLayer::create(-1);
    if (!m_hub) return nullptr;
    m_scene->addChild(m_hub);
    // The layout is relative to the parent, so it has to follow addChild.
    LayoutUtil::layoutParentLeftBottom(m_hub);
    frame();
    settle();
    takeSounds();
    return m_hub;
}

// The point goes straight to the dispatcher in design coordinates, with no conversion from view
// pixels.
void MenuFixture::touchDown(float x, float y) {
    engine::Director::getInstance()->getTouchDispatcher()->touchBeganAt(TOUCH_ID, engine::Vec2(x, y));
}

void MenuFixture::touchMove(float x, float y) {
    engine::Director::getInstance()->getTouchDispatcher()->touchMovedAt(TOUCH_ID, engine::Vec2(x, y));
}

void MenuFixture::touchUp(float x, float y) {
    engine::Director::getInstance()->getTouchDispatcher()->touchEndedAt(TOUCH_ID, engine::Vec2(x, y));
}

void MenuFixture::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

// Half the content size is a point in the node's own space: a 100 x 40 node gives (50, 20), which
// is then carried into world space through its parents.
engine::Vec2 MenuFixture::centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

void MenuFixture::tap(engine::Node* node) {
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_NE(node, nullptr);
    const engine::Vec2 at = centreOf(node);
    tap(at.x, at.y);
}

void MenuFixture::backKey() {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeyCode::BACK);
}

// Writes the stored value and the live one together, so both agree without a reloadProfile().
void MenuFixture::setDiamonds(int diamonds) {
    Preferences::getInstance()->setIntForKey(SaveKeys::COINS, diamonds);
    Player::setCoin(diamonds);
}

void MenuFixture::setCash(int cash) {
    Preferences::getInstance()->setIntForKey(SaveKeys::CASH, cash);
    Player::setCash(cash);
}

void MenuFixture::setLevel(int level) {
    Preferences::getInstance()->setIntForKey(SaveKeys::LEVEL, level);
    Preferences::getInstance()->setIntForKey(SaveKeys::EXP, 0);
    Player::setLevel(level);
}

// Writes the preferences alone, unlike setCash, so reloadProfile() should follow for the game to
// read them.
void MenuFixture::storeGun(int gunId, bool owned, int level) {
    Preferences* prefs = Preferences::getInstance();
    prefs->setBoolForKey(SaveStore::key(SaveKeys::GUN_UNLOCKED_N, gunId), owned);
    prefs->setIntForKey(SaveStore::key(SaveKeys::GUN_LEVEL_N, gunId), level);
}

void MenuFixture::reloadProfile() {
    Player::init();
    // Cleared before the selected gun is loaded, so the load does not start from data buffered
    // under the old profile.
    GameData::clearBuffer();
    GameData::loadSelectedGun();
}

// The recorder keeps its whole list, and m_soundsSeen marks how far earlier calls have read. With
// 5 effects recorded and 3 seen, this returns the ids of the last two and moves the mark to 5.
std::vector<int> MenuFixture::takeSounds() {
    std::vector<int> ids;
    const auto effects = m_audio->callsOf("playEffect");
    for (std::size_t i = m_soundsSeen; i < effects.size(); ++i) {
        // A path missing from the table is reported as -1 rather than skipped. If two ids share a
        // file, the higher one is returned, as the search does not stop at the first match.
        int id = -1;
        for (int s = 0; s < SoundPlayer::SOUND_COUNT; ++s)
            if (effects[i].path == SoundPlayer::SOUND_FILES[s]) id = s;
        ids.push_back(id);
    }
    m_soundsSeen = effects.size();
    return ids;
}

// Counting starts at 1, so event(2) parses texts[1]. If too few events arrive, the result is an
// empty JsonNode and not a failure.
JsonNode MenuFixture::event(std::size_t count) {
    const auto texts = statistics().waitFor(count);
    return texts.size() >= count ? JsonNode::parse(texts[count - 1]) : JsonNode();
}

std::size_t MenuFixture::eventCount() {
    // The reporter posts from its own thread: let it drain what is queued.
    drainStatistics();
    return statistics().texts().size();
}

bool MenuFixture::logged(const std::string& text) const {
    for (const std::string& line : m_log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
