#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "frame/SignalTerminal.h"
#include "vs/EventType.h"
#include "vs/SingleReport.h"

namespace engine {
class Node;
}

// Terminal 6 of a VS battle: the recording of the player's own battle. From the game start to the
// first end signal it turns the battle's signals into report stamps, each with the time since the
// start and the view offset of the world node, and notes the set-up of the battle in the header.
// At the end it hands itself to the battle-server client, which decides whether it is uploaded.
//
// Signals before the game start are ignored (their time would count from the epoch), and so is
// everything after the end: the recording ends once. Times are wall-clock milliseconds of the
// engine's time of day.
class BasicReport : public SignalTerminal {
public:
    // A frame this long after the last stamp of any kind adds a time stamp.
    static constexpr int64_t TIME_STAMP_GAP_MS = 50;

    // The world node whose position and scale go into every stamp (not owned; may be null).
    explicit BasicReport(engine::Node* sceneNode = nullptr);

    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // The per-frame update while recording: a time stamp after a quiet spell, the frame-rate mean.
    void update(float dt) override;

    // Appends one stamp of the type and data; returns its time (ms since the start).
    int64_t genStamp(EventType type, unsigned ext);
    int64_t noteTime() { return genStamp(EVT_TIME, 0); }
    int64_t noteShoot() { return genStamp(EVT_SHOOT, 0); }
    int64_t noteHit(unsigned id) { return genStamp(EVT_HIT, id); }
    int64_t noteKill(unsigned id) { return genStamp(EVT_KILL, id); }
    int64_t noteHeadShot(unsigned id) { return genStamp(EVT_HEADSHOT, id); }
    int64_t noteFatal(unsigned id) { return genStamp(EVT_FATAL, id); }
    int64_t noteGrenade() { return genStamp(EVT_GRENADE, 0); }
    int64_t noteMedkit() { return genStamp(EVT_MEDKIT, 0); }
    int64_t noteBuyAmmo() { return genStamp(EVT_BUY_AMMO, 0); }
    int64_t noteReload() { return genStamp(EVT_RELOAD, 0); }
    int64_t noteReloadDone() { return genStamp(EVT_RELOAD_DONE, 0); }
    int64_t noteGunSwitch() { return genStamp(EVT_SWITCH_GUN, 0); }
    int64_t noteHp(unsigned value) { return genStamp(EVT_CHANGE_HP, value); }
    int64_t noteBrick(unsigned id) { return genStamp(EVT_BRICK, id); }
    int64_t noteBrickBreak(unsigned id) { return genStamp(EVT_BRICK_BREAK, id); }
    // The header at the game start: loadout, seeds, scene, buffs, armour, name.
    void noteBasicInfo();

    // The header's battle time, in seconds.
    int getBattleTime() const { return m_header.battleTime; }
    // Milliseconds from the last action stamp to the last stamp of any kind.
    int32_t getNoActionTime() const { return static_cast<int32_t>(m_lastStampTime - m_lastActionTime); }
    // The mean frame rate seen while recording, in frames per second (0 before any frame).
    float getNoteRate() const { return m_meanFrameTime > 0.f ? 1.f / m_meanFrameTime : 0.f; }
    // The report's bytes: the 256-byte header (SingleReport::genBinary) and the stamps
    // big-endian after it. False, with `out` empty, when the header cannot be written.
    bool genBinary(std::vector<uint8_t>& out);

    SingleReport& getHeader() { return m_header; }
    const std::vector<uint64_t>& getStamps() const { return m_stamps; }
    bool isRecording() const { return m_state == STATE_RECORDING; }
    bool hasEnded() const { return m_state == STATE_ENDED; }

    // A stamp made elsewhere (the local server's generated opponents, tests), with its time since
    // the start and whether it is an action.
    void addStamp(uint64_t stamp, int64_t time, bool action);
    void setMeanFrameTime(float seconds) { m_meanFrameTime = seconds; }

protected:
    ~BasicReport() override;

private:
    enum State { STATE_IDLE, STATE_RECORDING, STATE_ENDED };

    void startRecording();
    void endRecording();
    void noteBullet(engine::Ref* payload);
    void noteZombieGone(engine::Ref* payload);
    // round(hit points + armour) of the player now.
    static unsigned currentHealth();

    engine::RefPtr<engine::Node> m_sceneNode;
    State m_state = STATE_IDLE;
    int64_t m_lastStampTime = 0;   // ms since the start
    int64_t m_startTime = 0;       // wall clock, ms
    int64_t m_lastActionTime = 0;  // ms since the start
    std::vector<uint64_t> m_stamps;
    uint32_t m_frameCount = 0;
    float m_meanFrameTime = 0.f;  // s
    SingleReport m_header;
};
