/*
 * Runs the battle logic without the real game scene or mission. WorldDouble answers the signals
 * sent to the game terminal, StubMission stands as the current mission, and the zombie driver and
 * shooter are the real ones from GameData. Tests create zombies with zombie(), hand their views to
 * the driver with admit(), run frames, and then read the recorded signals, sounds and log lines.
 * SetUp() registers the doubles before the battle is reset and started, and TearDown() destroys
 * the dispatcher before it releases them.
 */
#include "BattleTest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/AreaMapCache.h"
#include "battle/BulletMark.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/animation/ViewModule.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/AnimatedSprite.h"

void RecordingTerminal::onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) {
    // Holding a reference keeps the payload alive for the test to look at after the sender has let
    // go. The signal is recorded before `answer` runs, so signals sent from the answer come later
    // in the list.
    heard.push_back(BattleSignal{from, signal, engine::RefPtr<engine::Ref>(payload)});
    if (answer) answer(from, signal, payload);
}

int RecordingTerminal::count(SIGNAL signal) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                          [signal](const BattleSignal& h) { return h.signal == signal; }));
}

// Does the parts of the game scene that the driver depends on: it puts new views in the world and
// carries out walking steps. Other signals are just recorded.
void WorldDouble::onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) {
    RecordingTerminal::onSignal(from, signal, payload);
    if (signal == SIG_NEW_ZOMBIE) {
        auto* view = dynamic_cast<ZombieView*>(payload);
        if (!view || !world) return;
        world->addChild(view);
        // Objects such as bricks keep the position they came with and use up no spawn point.
        if (!view->isObject()) {
            // When the points run out, the last one is used again: with three points, the fourth
            // zombie also stands on the third. The list must hold at least one point, since size()
            // - 1 is unsigned.
            view->setPosition(spawnPoints[std::min(m_nextSpawn, spawnPoints.size() - 1)]);
            ++m_nextSpawn;
        }
        view->updateZDistance();
    } else if (signal == SIG_WALK_PATH) {
        auto* step = dynamic_cast<WalkPathControlSignal*>(payload);
        if (!step || !step->getZombie()) return;
        ZombieView* view = step->getZombie();
        // The step is applied in full with no road limits, and the walk is reported as not ended.
        view->setPositionX(view->getPositionX() + step->getX());
        step->setIsEnd(false);
    }
}

// The counter goes up before the callback, so the first tick is reported as 1.
void StubMission::onSignal(TERMINAL, SIGNAL signal, engine::Ref*) {
    if (signal == SIG_TICK) {
        ++ticks;
        if (onTick) onTick(ticks);
    }
    if (signal == SIG_ZOMBIE_GONE) {
        ++gone;
        ++m_kills;
    }
}

// Adds the same prototype `times` times, not copies of it. The race list stays sorted and free of
// duplicates, and a race is listed even when `times` is 0.
BaseZombie* StubMission::push(BaseZombie* prototype, int times) {
    for (int i = 0; i < times; ++i)
        m_prototypes.emplace_back(prototype);
    if (std::find(m_zombieRaces.begin(), m_zombieRaces.end(), prototype->getRace()) == m_zombieRaces.end()) {
        m_zombieRaces.push_back(prototype->getRace());
        std::sort(m_zombieRaces.begin(), m_zombieRaces.end());
    }
    return prototype;
}

void BattleTest::SetUp() {
    EngineTest::SetUp();
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_java);
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    engine::setLogSink([this](const char*, const std::string& line) { m_log.push_back(line); });
    Player::init();
    Player::setSoundEnabled(true);
    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    m_audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));
    SoundPlayer::reset();
    SoundPlayer::setClock([this] { return static_cast<int64_t>(m_now * 1000.0); });

    // Every race at 100 hit points at every level (50 in the VS set).
    nlohmann::json root;
    // With zero growth and a zero rate the level has no effect, so damage tests can count from a
    // round 100.
    for (const char* name : ZOMBIE_NAMES) {
        root["zombie_hp_base"][name] = 100;
        root["zombie_hp_grow"][name] = 0;
    }
    root["zombie_hp_grow_scale"] = nlohmann::json::array({{{"start", 1}, {"rate_scale", 0}}});
    BaseZombie::initHp(root, false);
    for (const char* name : ZOMBIE_NAMES)
        root["zombie_hp_base"][name] = 50;
    // The same table goes in a second time with just the base values changed, now for the VS set.
    BaseZombie::initHp(root, true);

    ResourceManager* resources = ResourceManager::getInstance();
    for (const char* atlas : {"Images/effect/1.plist", "Images/effect/2.plist", "Images/effect/3.plist",
                              "Images/plist/game.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    (void)resources;
    // The objects the zombies make themselves: bricks, bombs, gift boxes.
    for (int race : {ZR_OBJECT_BRICK, ZR_OBJECT_BOMB, ZR_OBJECT_BOX, ZR_OBJECT_GRENADE})
        loadRace(race);

    m_scene = engine::Scene::create();
    m_world = engine::Node::create();
    m_scene->addChild(m_world);
    engine::Director::getInstance()->runWithScene(m_scene);
    frame();

    // adopt() takes over the reference that new created, so the RefPtr is the owner and no extra
    // count is left behind.
    m_game = engine::RefPtr<WorldDouble>::adopt(new WorldDouble());
    m_game->world = m_world;
    m_mission = engine::RefPtr<StubMission>::adopt(new StubMission());
    // The dispatcher gets a plain pointer; m_game keeps the terminal alive. Both doubles are in
    // place before GameData::reset() and the start signal, so anything sent from there on reaches
    // them.
    SignalDispatcher::registerTerminal(TERM_GAME, m_game.get());
    GameData::setCurrentMission(m_mission.get());
    GameData::reset();
    GameData::setGameState(GAME_STATE_RUNNING);
    // The driver and shooter are fetched after the reset, so they belong to the battle that is
    // about to start.
    m_driver = GameData::getZombieDriver();
    m_shooter = GameData::getShooter();
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NOTIFY_GAME_START);
    // Sounds made while starting are dropped, so a test counts its own.
    m_audio->clearCalls();
}

void BattleTest::TearDown() {
    GameData::clean();
    GameData::setBattleGame(false);
    // This flag is static and would carry over into the next test.
    GameScene::s_hasShowTrialGunBox = false;
    BulletMark::clean();
    SignalDispatcher::destroyInstance();
    // Released after the dispatcher is gone, so no signal can reach a terminal that has been
    // freed.
    m_game.reset();
    m_mission.reset();
    engine::Director::getInstance()->reset();
    AreaMapCache::clean();
    ResourceManager::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    SoundPlayer::setClock(nullptr);
    SoundPlayer::reset();
    engine::AudioEngine::setBackend(nullptr);
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
    m_scope.reset();
}

// The view class names the atlases a race needs, and those already loaded are skipped, so repeated
// calls are cheap.
void BattleTest::loadRace(int race) {
    std::vector<std::string> atlases;
    ZombieView::preloadResource(race, atlases);
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& atlas : atlases)
        if (!frames->isAtlasLoaded(atlas)) frames->addSpriteFramesWithFile(atlas);
}

BaseZombie* BattleTest::zombie(ZombieRace race, ZombieType type, ZombieAbility ability,
                               ZombieAttackType attackType) {
    loadRace(race);
    BaseZombie* made = BaseZombie::create(race, ability, type, attackType);
    // Level 1, difficulty 1, plain set: 100 hit points under the tables of SetUp(), unless a
    // derived fixture has loaded others.
    made->reinitData(1, 1, false);
    return made;
}

ZombieView* BattleTest::admit(BaseZombie* z, float depth) {
    ZombieView* view = ZombieView::createZombieView(z, false, true);
    // A negative depth means the view keeps the one it was created with.
    if (depth >= 0.f) view->setZDistance(depth);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
    return view;
}

bool BattleTest::runUntil(const std::function<bool()>& done, float limit) {
    for (float t = 0.f; t < limit; t += DT) {
        if (done()) return true;
        frame(DT);
    }
    return done();
}

// Finds a world point on the body part marked `data`, for aiming a shot at it. It uses the hit map
// of the frame now shown, so the point is out of date once the animation or the view moves. On
// false, `point` is left unchanged.
bool BattleTest::partPoint(ZombieView* view, uint8_t data, engine::Vec2& point) {
    ViewModule* module = view->getCurrentAnimationModule();
    AnimatedSprite* sprite = view->getCurrentSprite();
    if (!module || !sprite) return false;
    const AreaMap* map = module->getHitMap(static_cast<std::size_t>(sprite->getCurrentFrame()));
    if (!map) return false;
    for (std::size_t i = 0; i < map->getAreaCount(); ++i) {
        const AreaInfo* area = map->getArea(i);
        if (area->getData() != data || area->getVertices().empty()) continue;
        engine::Vec2 centre;
        // The average of the corners: a square from (0, 0) to (10, 10) gives (5, 5). For a shape
        // that bends inwards this point may fall outside it.
        for (const engine::Vec2& v : area->getVertices())
            centre += v / static_cast<float>(area->getVertices().size());
        const engine::Size size = sprite->getContentSize();
        // Areas are stored against a reference size and are scaled to the sprite: x 50 of 200
        // becomes 25 on a sprite 100 wide.
        const engine::Vec2 local(centre.x * size.width / area->getReferenceWidth(),
                                 centre.y * size.height / area->getReferenceHeight());
        point = sprite->convertToWorldSpace(local);
        return true;
    }
    return false;
}

std::vector<std::string> BattleTest::effectsPlayed() const {
    std::vector<std::string> paths;
    for (const engine::AudioCall& call : m_audio->callsOf("playEffect"))
        paths.push_back(call.path);
    return paths;
}

int BattleTest::playsOf(const std::string& file) const {
    const auto paths = effectsPlayed();
    // Counts exact path matches, repeated plays included.
    return static_cast<int>(std::count(paths.begin(), paths.end(), file));
}

bool BattleTest::logged(const std::string& text) const {
    for (const std::string& line : m_log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
