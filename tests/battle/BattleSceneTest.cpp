/*
 * Runs the real battle scene in a test: it sets up the stores, sound, clocks and mission data,
 * starts the battle through the director and feeds it touches, signals and time. SetUp() must come
 * first, then chooseFirstMission() and startBattle(), which returns once loading is done. From
 * there a test moves time on with frames and reads the results from the log, the recorded sounds
 * and the statistics inbox. Many hooks capture the fixture, so TearDown() leaves the battle and
 * then takes them out again.
 */
#include "BattleSceneTest.h"

#include <algorithm>

#include "battle/AreaMapCache.h"
#include "battle/BaseMission.h"
#include "battle/BulletMark.h"
#include "battle/MissionManager.h"
#include "battle/Shooter.h"
#include "battle/scene/GameLoadingLayer.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/RandomManager.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/Updater.h"
#include "frame/Utils.h"
#include "net/StatisticsManager.h"

// The Java backend goes in before the settings, player and game data are loaded, so that they work
// on the in-memory store.
void BattleSceneTest::SetUp() {
    EngineTest::SetUp();
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_java);
    WallClock::setSource([this] { return m_wallNow; });
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    // Files are written to a temporary directory that belongs to the fixture.
    files->setWritablePath(m_writable.path());
    Settings::getInstance()->load();
    engine::setLogSink([this](const char*, const std::string& line) { m_log.push_back(line); });
    // The audio engine takes ownership, so m_audio is a plain pointer that stays valid until the
    // backend is replaced in TearDown().
    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    m_audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));
    SoundPlayer::reset();
    // m_now is in seconds and the player wants milliseconds: 1.5 becomes 1500.
    SoundPlayer::setClock([this] { return static_cast<int64_t>(m_now * 1000.0); });
    RandomManager::setSeedSource([] { return RandomManager::Seeds{21, 22}; });
    drawAlways(0);
    useWindow(1024.f, 614.f);
    // The game's per-frame hook: layers closed in a frame are released at its end.
    engine::Director::getInstance()->registerUpdater(Updater::getInstance());

    // Statistics events are caught, never posted.
    statistics().clear();
    // This transport stays installed after the test. It captures nothing and reaches the inbox
    // through a static function, so it does not depend on the fixture's lifetime.
    StatisticsManager::getInstance()->setTransport(
        [](const std::string& text) { return statistics().take(text); });
    Player::init();
    Player::setSoundEnabled(true);
    Player::setMusicEnabled(true);
    // The battle's lessons are played only where a test asks for them (learnAgain).
    Player::finishGuideMission();
    Player::finishGuideOverheat();
    Player::finishGuideShotHead();
    Player::finishGuideAid();
    GameData::init();
    MissionManager::getInstance().initData();
}

void BattleSceneTest::TearDown() {
    // The scene has to exit while the game data and the signal dispatcher it works with still
    // exist.
    leaveBattle();
    GameData::clean();
    GameData::setBattleGame(false);
    GameData::deleteBattleMission();
    GameData::releaseGuns();
    GameData::clearBuffer();
    BulletMark::clean();
    SignalDispatcher::destroyInstance();
    engine::Director::getInstance()->reset();
    UILayerManager::getInstance()->clean();
    AreaMapCache::clean();
    ResourceManager::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    SoundPlayer::setClock(nullptr);
    SoundPlayer::reset();
    // This destroys the recording engine, so m_audio must not be used afterwards.
    engine::AudioEngine::setBackend(nullptr);
    Utils::setRandomSource(nullptr);
    RandomManager::setSeedSource(nullptr);
    WallClock::setSource(nullptr);
    Screen::destroyCurrentScreen();
    engine::FileUtils::getInstance()->reset();
    m_touches.clear();
    EngineTest::TearDown();
    // The Java backend is removed last, mirroring SetUp(), so the clean-up above still runs
    // against the in-memory store.
    m_scope.reset();
}

// Screen::init() works out the design size from the frame, so it has to run before that size is
// handed to the view.
void BattleSceneTest::useWindow(float width, float height) {
    engine::GLView* view = engine::GLView::getShared();
    view->setFrameSize(width, height);
    Screen* screen = Screen::init(width, height);
    view->setDesignResolutionSize(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight(),
                                  engine::ResolutionPolicy::NO_BORDER);
}

// Values are handed out in order and then `rest` repeats for good: script {5, 9} with rest 0 gives
// 5, 9, 0, 0. The source reads the members at each draw, so a new call restarts the script at
// once.
void BattleSceneTest::drawScript(std::vector<long> script, long rest) {
    m_script = std::move(script);
    m_next = 0;
    m_rest = rest;
    Utils::setRandomSource([this] { return m_next < m_script.size() ? m_script[m_next++] : m_rest; });
}

BaseMission* BattleSceneTest::chooseFirstMission() {
    MissionManager& missions = MissionManager::getInstance();
    BaseMission* mission = missions.getMissionByIndex(0);
    GameData::setBattleGame(false);
    missions.setCurrentMissionIndex(0);
    GameData::setCurrentMission(mission);
    // The bullets are reset after the mission has been made current.
    GameData::resetGunMissionBullet();
    return mission;
}

// Returns null if the scene cannot be built, has no loading layer, or is still loading after 60
// seconds of game time. m_scene is set before the loading checks, so TearDown() can still leave a
// battle that failed to load.
GameScene* BattleSceneTest::startBattle() {
    engine::Scene* battle = GameScene::scene();
    if (!battle) return nullptr;
    engine::Director::getInstance()->replaceScene(battle);
    m_scene = dynamic_cast<GameScene*>(battle->getChildren().front());
    // The replaced scene starts running in this frame; the search for the loading layer comes
    // after it.
    frame();
    GameLoadingLayer* loading = nullptr;
    for (engine::Node* child : m_scene->getChildren())
        if (auto* found = dynamic_cast<GameLoadingLayer*>(child)) loading = found;
    if (!loading) return nullptr;
    if (!runUntil([loading] { return loading->isDone(); }, 60.f)) return nullptr;
    return m_scene;
}

// The predicate is tested before each frame, so no frame runs once it holds, and once more after
// the last one. With 0 seconds it is tested once and no frame runs.
bool BattleSceneTest::runUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.f; t < seconds; t += DT) {
        if (done()) return true;
        frame(DT);
    }
    return done();
}

void BattleSceneTest::leaveBattle() {
    if (!m_scene) return;
    // The switch takes effect in the frame that follows. Clearing m_scene afterwards makes a
    // second call, such as the one in TearDown(), do nothing.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    m_scene = nullptr;
}

void BattleSceneTest::winMission() {
    BaseMission* mission = GameData::getCurrentMission();
    // The limit of 1000 ends the loop for a mission that does not complete by kills, and without a
    // current mission nothing is sent.
    for (int i = 0; i < 1000 && mission && !mission->isMissionCompleted(); ++i)
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_ZOMBIE_GONE);
}

void BattleSceneTest::die() {
    Shooter* shooter = GameData::getShooter();
    // Taking off the total covers whatever is left. The failure is then announced to all terminals
    // by hand.
    shooter->changeHp(-shooter->getTotalHp());
    SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_NOTIFY_MISSION_FAIL, shooter);
}

// The middle is taken in the node's own space and then converted, so the position and scale of its
// parents count. A 200 x 80 node starts from (100, 40).
engine::Vec2 BattleSceneTest::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

void BattleSceneTest::tapNode(int id, const engine::Node* node) {
    tapAt(id, centreOf(node));
}

void BattleSceneTest::touchBegin(int id, const engine::Vec2& point) {
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(id));
    touch->setStartInfo(point, point);
    // The map keeps the touch alive between calls, so the same object is passed to began, moved
    // and ended, and several ids can be down at once.
    m_touches[id] = touch;
    LayerTouchDispatcher::getInstance()->onTouchBegan(touch.get());
}

void BattleSceneTest::touchMove(int id, const engine::Vec2& point) {
    // The id must have been begun and not yet ended, because the entry is used without a check.
    engine::Touch* touch = m_touches[id].get();
    touch->setTouchInfo(point, point);
    LayerTouchDispatcher::getInstance()->onTouchMoved(touch);
}

void BattleSceneTest::touchEnd(int id) {
    engine::Touch* touch = m_touches[id].get();
    LayerTouchDispatcher::getInstance()->onTouchEnded(touch);
    // The touch is dropped only after the dispatcher has handled its end.
    m_touches.erase(id);
}

void BattleSceneTest::back() {
    LayerKeyDispatcher::getInstance()->keyBackClicked();
}

bool BattleSceneTest::logged(const std::string& text) const {
    return std::any_of(m_log.begin(), m_log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int BattleSceneTest::playsOf(const std::string& file) const {
    int count = 0;
    // The whole path has to match, unlike logged(), which accepts a part of a line.
    for (const engine::AudioCall& call : m_audio->callsOf("playEffect"))
        if (call.path == file) ++count;
    return count;
}

void BattleSceneTest::learnAgain(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        m_java->values[key] = platform::JavaValue(false);
}

TextInbox& BattleSceneTest::statistics() {
    // One inbox serves the whole process, as the transport outlives a single fixture. SetUp()
    // empties it for each test.
    static TextInbox s_inbox;
    return s_inbox;
}
