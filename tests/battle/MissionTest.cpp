/*
 * Builds a repeatable battle environment for mission tests and takes it down again. SetUp swaps
 * the Java store, clock, seeds and random draws for fixed sources, loads the map manager and
 * player, then registers two listening terminals. Tests start a mission with startBattle, push it
 * along with tick and kill, and read the signals the terminals recorded. Since the replaced
 * sources and tables are global, TearDown has to undo each of them before the next test.
 */
#include "MissionTest.h"

#include <algorithm>

#include "battle/BaseZombie.h"
#include "battle/MissionManager.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/files/FileUtils.h"
#include "frame/RandomManager.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"

int ListeningTerminal::count(SIGNAL signal) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                          [signal](const HeardSignal& h) { return h.signal == signal; }));
}

void MissionTest::SetUp() {
    EngineTest::SetUp();
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_java);
    WallClock::setSource([] { return int64_t{1718452800}; });
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    Settings::getInstance()->load();
    BaseZombie::initHp(JsonNode::object(), false);
    BaseZombie::initHp(JsonNode::object(), true);
    BaseMission::initConfig(JsonNode::object(), false);
    // The scales are static, so values set by flatPace in an earlier test would otherwise still
    // apply here.
    std::fill(std::begin(BaseMission::s_fPerMinScale), std::end(BaseMission::s_fPerMinScale), 0.f);
    RandomManager::setSeedSource([] { return RandomManager::Seeds{11, 12}; });
    drawAlways(0);
    // The map manager lives for the process: area 0, stage 1 (levels 1-5), then an empty store.
    openMap(0, 1, 1, 5);
    m_java->values.clear();
    // Runs after the store is cleared, so the profile loads from an empty store and not from the
    // keys openMap wrote.
    Player::init();
    m_driver = engine::RefPtr<ListeningTerminal>::adopt(new ListeningTerminal());
    m_scene = engine::RefPtr<ListeningTerminal>::adopt(new ListeningTerminal());
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, m_driver.get());
    SignalDispatcher::registerTerminal(TERM_GAME, m_scene.get());
}

void MissionTest::TearDown() {
    GameData::clean();
    GameData::setBattleGame(false);
    SignalDispatcher::destroyInstance();
    m_driver.reset();
    m_scene.reset();
    // The random source captures this fixture, so it must be gone before the fixture is destroyed.
    Utils::setRandomSource(nullptr);
    RandomManager::setSeedSource(nullptr);
    WallClock::setSource(nullptr);
    BaseMission::cleanConfig();
    BaseZombie::clean();
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
    m_scope.reset();
}

void MissionTest::drawAlways(long value) {
    drawScript({}, value);
}

void MissionTest::drawScript(std::vector<long> script, long rest) {
    m_script = std::move(script);
    m_next = 0;
    m_rest = rest;
    // Draws are taken from m_script in order, then m_rest repeats: {5, 7} with rest 0 gives 5, 7,
    // 0, 0. The position is a member, so a new script has to start it at 0 again.
    Utils::setRandomSource([this] { return m_next < m_script.size() ? m_script[m_next++] : m_rest; });
}

void MissionTest::openMap(int area, int stage, int stageMin, int stageMax) {
    setBool(MissionManager::KEY_MISSION_FIRST, false);
    setInt(MissionManager::KEY_GAME_MISSION_AREA, area);
    setInt(MissionManager::KEY_STAGE, stage);
    setInt(MissionManager::KEY_STAGE_MIN, stageMin);
    setInt(MissionManager::KEY_STAGE_MAX, stageMax);
    setInt("prefs_key_mission_type_0", MT_RESCUE);
    setInt("prefs_key_mission_level_0", 1);
    setInt("prefs_key_mission_stage_0", stage);
    setInt("prefs_key_mission_difficulty_0", 1);
    // Reads the keys written above, so it must come last.
    MissionManager::getInstance().initData();
}

void MissionTest::flatPace(float perMinute) {
    JsonNode config = JsonNode::object();
    config["num_per_min_base"] = perMinute;
    config["num_per_min_grow"] = JsonNode::array({JsonNode{{"start", 1}, {"rate", 0}}});
    config["num_per_min_scale"] = JsonNode::array({1, 1, 1, 1, 1});
    BaseMission::initConfig(config, false);
}

void MissionTest::startBattle(BaseMission* mission) {
    GameData::setCurrentMission(mission);
    // Clears the counts and the failed mark of an earlier play, so a test may call it again on the
    // same mission.
    mission->reset();
}

std::vector<int> MissionTest::tick(int n) {
    std::vector<int> sent;
    for (int i = 0; i < n; ++i) {
        // The driver's list keeps growing over the whole test, so each tick's share is the
        // difference: 2 before and 3 after gives 1.
        const int before = m_driver->count(SIG_NEW_ZOMBIE);
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_TICK);
        sent.push_back(m_driver->count(SIG_NEW_ZOMBIE) - before);
    }
    return sent;
}

void MissionTest::kill(int n) {
    for (int i = 0; i < n; ++i)
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_ZOMBIE_GONE);
}
