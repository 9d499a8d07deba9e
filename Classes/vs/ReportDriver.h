#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "frame/SignalTerminal.h"
#include "vs/SingleReport.h"

namespace engine {
class Node;
}
class ReplayLayer;
class ZombieDriver;
class ZombieView;

// Terminal 7 of a VS battle: the replayer of the opponent's downloaded report. It reads the report
// when it is made (its seeds become the battle's), copies every zombie the player's mission
// spawns into the replay window, and from the game start replays the report's events at the
// times they were recorded: the opponent's view, shots, ammunition, hits, kills, grenades,
// bricks and hit points. An event that names a zombie the player's battle has not produced yet
// waits for it, so the replay never runs ahead of the battle.
//
// The replay runs on the wall clock, also while the player's battle is paused. Once the last
// event is done, or the opponent's hit points reach 0, it is paused for good: the window's
// zombies freeze and the window shows the game over, once.
class ReportDriver : public SignalTerminal {
public:
    static constexpr int HP_START = 100;
    // The knock-back power of a replayed fatal shot.
    static constexpr float FATAL_POWER = 0.2f;
    // Where a replayed grenade appears: this far left of the window's right edge.
    static constexpr float GRENADE_RIGHT_INSET = 42.3046875f;
    static constexpr float GRENADE_DEPTH = 1.f;

    // Reads the report at once. The window may be null (nothing is shown then).
    explicit ReportDriver(ReplayLayer* layer);

    // Draws the fallback seeds, then takes the downloaded report when it reads as one: its events,
    // its header and its seeds; the file is removed.
    void read();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // The per-frame step, from the zombie driver before its own work: the due events, then the
    // window's zombies.
    void update(float dt) override;
    // Does one event if it is due by `elapsed` (ms since the start); false when it must wait.
    bool doEvent(uint64_t stamp, int64_t elapsed);
    // A zombie record (copied) or a view into the window.
    void sendNewZombie(engine::Ref* object);
    // The opponent's guns, ammunition and buffs into the window, at the game start.
    void createView();

    // The first window view of that order index that is (or is not) an object; null when none.
    ZombieView* getMatchZombie(int orderIndex, bool isObject) const;
    void killZombie(ZombieView* view);
    // Stops the replay; the window's zombies freeze. Only the first call acts.
    void pause();
    bool isPaused() const { return m_paused; }
    bool isBufferEquiped(int buff) const;
    // True once the replay has ended (also when it was stopped early) or when there was no report.
    bool isReportOver() const { return m_paused || m_nextEvent >= m_events.size(); }
    const SingleReport& getBasicInfo() const { return m_header; }
    // The opponent's gun sheets for the battle's loading list.
    void preloadResourceList(std::vector<std::string>& names) const;

    int32_t getHp() const { return m_hp; }
    int32_t getArmor() const { return m_armor; }
    int32_t getMaxArmor() const { return m_header.maxArmor; }
    // 0 for an empty slot, and for both without a report.
    uint8_t getGunId(int slot) const {
        return !m_events.empty() && (slot == 0 || slot == 1) ? m_header.guns[slot].id : 0;
    }
    std::size_t getEventCount() const { return m_events.size(); }
    std::size_t getNextEvent() const { return m_nextEvent; }
    const std::vector<ZombieView*>& getReplayZombies() const { return m_zombies; }

protected:
    ~ReportDriver() override;

private:
    // The last event is done or the opponent died: pause and show the game over, once.
    void finish();
    // The centre of the window, where the opponent aimed, in world coordinates.
    engine::Vec2 aimPoint() const;
    void placeGrenade(ZombieView* view) const;
    void brickOf(ZombieView* thrower);
    void forget(ZombieView* view);

    int64_t m_startTime = 0;  // wall clock, ms
    bool m_started = false;
    engine::RefPtr<ReplayLayer> m_layer;
    std::vector<uint64_t> m_events;  // host order
    std::size_t m_nextEvent = 0;
    // The window's zombie and object views, each retained once, oldest first.
    std::vector<ZombieView*> m_zombies;
    engine::RefPtr<engine::Node> m_container;
    ZombieDriver* m_zombieDriver = nullptr;  // the one this replayer is registered with
    bool m_paused = false;
    SingleReport m_header;
    int32_t m_hp = HP_START;
    int32_t m_armor = 0;
};
