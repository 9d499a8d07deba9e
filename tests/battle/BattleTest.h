#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MemoryJavaSide.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/view/ZombieView.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "frame/SignalTerminal.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"

class ZombieDriver;
class Shooter;

// One signal as a test double heard it.
struct BattleSignal {
    TERMINAL from;
    SIGNAL signal;
    engine::RefPtr<engine::Ref> payload;
};

// A terminal that records what it hears and may answer some signals itself.
class RecordingTerminal : public SignalTerminal {
public:
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    int count(SIGNAL signal) const;
    std::vector<BattleSignal> heard;
    std::function<void(TERMINAL, SIGNAL, engine::Ref*)> answer;
};

// The battle scene's part in these tests (terminal 5): adds every new zombie view to the world
// node and puts zombies at the next spawn point; lets every sideways step through.
class WorldDouble : public RecordingTerminal {
public:
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    engine::Node* world = nullptr;
    // Where the next zombies stand (x, y of the eye point); the last one repeats.
    std::vector<engine::Vec2> spawnPoints{engine::Vec2(512.f, 450.f)};

private:
    std::size_t m_nextSpawn = 0;
};

// A mission holding prototypes and counting ticks (terminal 4).
class StubMission : public BaseMission {
public:
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // Pushes the prototype `times` times in a row; returns it.
    BaseZombie* push(BaseZombie* prototype, int times = 1);
    // Called on every tick with the tick's number, from 1.
    std::function<void(int)> onTick;
    int ticks = 0;
    int gone = 0;
    int processTotal = 0;
    int processComplete = 0;
    int getMissionTypeLevel() const override { return 1; }
    int getProcessTotal() override { return processTotal; }
    int getProcessComplete() override { return processComplete; }
    void setKills(int kills) { m_kills = kills; }
};

// A battle without its scene: the engine on a running scene with a world node, the profile on an
// in-memory store, the pack's effect and battle atlases loaded (a race's own when a zombie of it is
// made), a recording audio backend, every hit point
// tuned to 100 (the VS set to 50), and a fresh zombie driver and shooter registered with the bus,
// the driver running. Terminal 5 is the world double, terminal 4 the stub mission.
class BattleTest : public testing_support::EngineTest {
protected:
    static constexpr float DT = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    // A zombie of the race at level 1, difficulty 1 (100 hit points, or less or more by its
    // ability).
    BaseZombie* zombie(ZombieRace race, ZombieType type = ZT_NORMAL, ZombieAbility ability = ZA_NONE,
                       ZombieAttackType attackType = ZAT_MELEE);
    // Loads the atlases and outlines of a race's pictures (once).
    static void loadRace(int race);
    // Admits a view through the driver (from the system, as a thrown object or a box arrives):
    // it shows up, goes live and is added to the world.
    ZombieView* admit(BaseZombie* z, float depth = -1.f);
    // Runs frames of DT until the predicate holds or `limit` seconds passed; true when it held.
    bool runUntil(const std::function<bool()>& done, float limit);
    // The world point of the centre of the current frame's outline with this data byte.
    static bool partPoint(ZombieView* view, uint8_t data, engine::Vec2& point);
    std::vector<std::string> effectsPlayed() const;
    int playsOf(const std::string& file) const;
    bool logged(const std::string& text) const;

    std::shared_ptr<MemoryJavaSide> m_java = std::make_shared<MemoryJavaSide>();
    engine::RecordingAudioEngine* m_audio = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::Node* m_world = nullptr;
    engine::RefPtr<WorldDouble> m_game;
    engine::RefPtr<StubMission> m_mission;
    ZombieDriver* m_driver = nullptr;
    Shooter* m_shooter = nullptr;
    std::vector<std::string> m_log;

private:
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};
