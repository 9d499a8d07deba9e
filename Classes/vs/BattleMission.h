#pragma once

#include <array>
#include <cstdint>

#include "battle/BaseMission.h"

// The mission of a VS battle: endless timed waves, a boss every seventh wave, the difficulty set
// by the player's VS level and growing 3 % a wave, in a scene drawn when the mission is made. It
// never completes: the battle ends when the player dies or quits, and its time is the score.
//
// Every draw that shapes the zombies (prototypes, boss race, spawn chances, seeds) comes from the
// mission-zombie stream, which a VS battle seeds with the downloaded report's seed, so the player
// meets the zombies the opponent met as long as both kill the same zombies on the same ticks (the
// spawn rule after a pause reads how many are alive). The scene comes from lrand48.
class BattleMission : public BaseMission {
public:
    // The seven wave rows of a cycle; the seventh also brings the boss.
    static const WaveTable BattleMissionData;
    static constexpr int BOSS_WAVE_INDEX = 6;
    static constexpr int MIN_WAVE_NUMBER = 5;
    static constexpr int VS_DIFFICULTY = 4;
    // Ticks without a spawn after which a wave with no zombie alive sends one at once.
    static constexpr int IDLE_SPAWN_TICKS = 10;

    // Zombies per minute by difficulty value: from each row's value on, base + (v - from + 1) x
    // slope over s_battlePerMinBase; base is the rate the rows before reach at the row's start.
    struct PerMinGrow {
        int from;
        float slope;
        float base;
    };
    static constexpr float s_battlePerMinBase = 42.f;
    static constexpr float PER_MINUTE_SCALE = 0.85f;
    static constexpr float COUNTRY_SCALE = 0.95f;
    static const std::array<PerMinGrow, 6> s_battlePerMinGrow;

    // The difficulty value of a VS level: 10 per level up to 10, then 15 per level (1-15 give
    // 10, 20, ..., 100, 115, ..., 175).
    static int difficultyValue(int level);

    // For the VS level of ReportManager, in a scene drawn uniformly from 0 to area + 2 of the
    // world map's open area.
    BattleMission();

    // The base's number, at least MIN_WAVE_NUMBER.
    int getWaveNumber() override;
    // The VS level.
    int getMissionTypeLevel() const override { return m_typeLevel; }
    // Waves, counters, the rate of the difficulty value, the wave rows and cash, the prototypes
    // and the boss race.
    void reset() override;
    int getProcessTotal() override { return 0; }
    // Seconds since the start time; 0 while it is unset.
    int getProcessComplete() override;
    // The wave rows and the cash per kill.
    void initMissionData() override;
    void onTick() override;
    void setZombiePrototype() override;
    // The boss race of the difficulty value.
    virtual void initBossRace();
    int getBossRace() const override { return m_bossRace; }

    // At the game start: the start time is now (unix seconds of the wall clock).
    void resetStartTime();
    void setEndTime(long seconds) { m_endTime = seconds; }
    long getStartTime() const { return m_startTime; }
    long getEndTime() const { return m_endTime; }
    // End time minus start time, in seconds.
    long getBattleTime() const { return m_endTime - m_startTime; }
    int getBattleWaveCount() const { return m_wavesDone; }

private:
    // The boss of the seventh wave, to the zombie driver.
    void sendBoss();

    int m_typeLevel = 1;
    ZombieRace m_bossRace = ZR_HAMMER_MAN;
    int m_wavesDone = 0;
    long m_startTime = 0;
    long m_endTime = 0;
};
