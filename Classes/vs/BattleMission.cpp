/*
 * Runs the waves of a VS battle. The constructor fixes the level, its difficulty value and the
 * scene; reset derives the spawn rate, kill cash, races and boss race from that value; onTick then
 * spreads a wave's zombies over its seconds and opens the next wave. Prototypes, boss race, spawn
 * chances and the boss's seed draw from the one mission-zombie stream, so the number and order of
 * draws are part of the behaviour: a draw added, skipped or moved shifts the later ones.
 */
#include "vs/BattleMission.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/MissionManager.h"
#include "battle/view/ZombieView.h"
#include "data/WallClock.h"
#include "engine/base/RefPtr.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"
#include "vs/ReportManager.h"

const BaseMission::WaveTable BattleMission::BattleMissionData = {
    {{0, 64, 9}, {0, 71, 9}, {1, 123, 7}, {0, 67, 9}, {0, 79, 9}, {1, 110, 6}, {0, 86, 11}}};

namespace {
// The rows' bases follow from their starts and slopes.
constexpr std::array<BattleMission::PerMinGrow, 6> withBases(std::array<BattleMission::PerMinGrow, 6> rows) {
    // Each base is the sum of the earlier rows' length times slope, which keeps the rate free of
    // jumps. With the rows below, 11 starts from 10 x 0.8 = 8 and 71 from 8 + 60 x 0.6 = 44. The
    // rows must be sorted by their start.
    float base = 0.f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].base = base;
        if (i + 1 < rows.size()) base += static_cast<float>(rows[i + 1].from - rows[i].from) * rows[i].slope;
    }
    return rows;
}

constexpr int LEVEL_STEP_LOW = 10;  // difficulty value per level up to level 10
constexpr int VALUE_FOR_LATE_TARGETS = 91;
constexpr std::size_t RACE_LIMIT = 4;
constexpr int SEED_RANGE = 2048;

// Takes one candidate at an index drawn from the mission-zombie stream.
int drawCandidate(std::vector<int>& candidates) {
    // The list must not be empty. The erase keeps the order of the rest, which equal draws need to
    // reach equal rows; swapping in the last entry would change the outcome.
    const int at = RandomManager::getMissionZombieNextInt(static_cast<int32_t>(candidates.size()));
    const int row = candidates[static_cast<std::size_t>(at)];
    candidates.erase(candidates.begin() + at);
    return row;
}
}  // namespace

const std::array<BattleMission::PerMinGrow, 6> BattleMission::s_battlePerMinGrow =
    withBases({{{1, 0.8f, 0.f},
                {11, 0.6f, 0.f},
                {71, 0.45f, 0.f},
                {101, 0.4f, 0.f},
                {131, 0.3f, 0.f},
                {172, 0.2f, 0.f}}});

int BattleMission::difficultyValue(int level) {
    // The two formulas meet at level 10: both give 100.
    return level > LEVEL_STEP_LOW ? 15 * level - 50 : LEVEL_STEP_LOW * level;
}

BattleMission::BattleMission() {
    m_typeLevel = ReportManager::getReportLevel();
    m_missionLevel = difficultyValue(m_typeLevel);
    const int scenes = MissionManager::getInstance().getGameMissionArea() + 3;
    int scene = static_cast<int>(Utils::randomFraction() * scenes);
    // Keeps the index in range should the fraction reach 1.
    if (scene >= scenes) scene = scenes - 1;
    setScene(scene);
    m_missionType = MT_BOSS;
    m_difficulty = VS_DIFFICULTY;
    m_completed = false;
}

int BattleMission::getWaveNumber() {
    return std::max(BaseMission::getWaveNumber(), MIN_WAVE_NUMBER);
}

int BattleMission::getProcessComplete() {
    if (m_startTime == 0) return 0;
    return static_cast<int>(WallClock::now() - m_startTime);
}

void BattleMission::resetStartTime() {
    m_startTime = static_cast<long>(WallClock::now());
}

void BattleMission::reset() {
    // The base clears the counters and opens the first wave; the VS rate below replaces its own.
    BaseMission::reset();
    m_wavesDone = 0;

    const int v = m_missionLevel;
    float rate = 0.f;
    // The last row that starts at or below the value wins. Value 100 uses the row from 71: 42 + 44
    // + 30 x 0.45 = 99.5, which the scale turns into about 84.6 a minute before the country factor
    // and the cap.
    for (const PerMinGrow& row : s_battlePerMinGrow) {
        if (row.from > v) break;
        rate = s_battlePerMinBase + row.base + static_cast<float>(v - row.from + 1) * row.slope;
    }
    rate *= PER_MINUTE_SCALE;
    if (m_sceneType == ST_COUNTRY) rate *= COUNTRY_SCALE;
    m_perMinute = std::min(rate, PER_MINUTE_MAX);

    initMissionData();
    setZombieRaces();
    initBossRace();
}

void BattleMission::initMissionData() {
    m_waves = BattleMissionData;
    const int v = m_missionLevel;
    // Integer division: value 10 gives 17 and 100 gives 26. Value 1 needs its own case, as the
    // formula would round to 17 there.
    m_killCash = v == 1 ? 16 : (v - 7) / 10 + 17;
}

// Only the ranges 41 to 79 and from 100 on draw from the stream. Levels 5 to 7 (50 to 70) choose
// evenly between two races; from level 10 the split is 30, 30 and 40 in a hundred.
void BattleMission::initBossRace() {
    const int v = m_missionLevel;
    if (v >= 30 && v <= 40) {
        m_bossRace = ZR_BIG_CROW;
    } else if (v >= 41 && v <= 79) {
        m_bossRace = RandomManager::getMissionZombieNextInt(10) >= 5 ? ZR_BIG_CROW : ZR_HAMMER_MAN;
    } else if (v >= 80 && v <= 90) {
        m_bossRace = ZR_MALE_GUN;
    } else if (v >= 100) {
        const int r = RandomManager::getMissionZombieNextInt(100);
        m_bossRace = r <= 29 ? ZR_HAMMER_MAN : r <= 59 ? ZR_BIG_CROW : ZR_MALE_GUN;
    } else {
        m_bossRace = ZR_HAMMER_MAN;
    }
}

void BattleMission::setZombiePrototype() {
    m_missionZombie.reset();
    m_prototypes.clear();
    m_zombieRaces.clear();
    const int v = m_missionLevel;

    OrderRows chosen, candidates;
    std::set<int> races;
    // Only the first entry unlocked at exactly this value, over the whole table, is chosen at once;
    // later ones unlocked at it take no part.
    chooseOrderRows(v, chosen, candidates, races, drawCandidate);
    // A target is drawn for every group, also one without candidates: the stream moves the same.
    for (int group = GROUP_COUNT - 1; group >= 0; --group) {
        // Group 0 aims at 2 or 3 rows, the others at 1 to 3, or at 2 to 4 from the late value on.
        const int target = group == 0                    ? RandomManager::getMissionZombieNextInt(2) + 2
                           : v >= VALUE_FOR_LATE_TARGETS ? RandomManager::getMissionZombieNextInt(3) + 2
                                                         : RandomManager::getMissionZombieNextInt(3) + 1;
        while (static_cast<int>(chosen[group].size()) < target && !candidates[group].empty()) {
            const int row = drawCandidate(candidates[group]);
            const int race = s_zombieOrder[row].race;
            // A row that would bring a fifth race is dropped, though its draw is spent. It has
            // already left the candidates, so the loop still ends.
            if (races.count(race) == 0 && races.size() >= RACE_LIMIT) continue;
            chosen[group].push_back(row);
            races.insert(race);
        }
    }
    placeOrderRows(
        chosen, [](int group) { return PropertyGroupWeight[group][1]; }, races);
}

void BattleMission::onTick() {
    if (m_completed) return;
    ++m_ticks;
    if (m_ticks % TICK_PER_SECOND == 0) {
        ++m_waveSeconds;
        SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
    }
    m_elapsedSeconds = m_ticks / TICK_PER_SECOND;
    const int remaining = getWaveNumber() - m_waveSpawned;
    const int left = getWaveTime() - m_waveSeconds;
    if (remaining > 0) {
        int n = remaining;
        if (left > 0) {
            // The chance per tick evens out what is left: 60 zombies in 30 seconds make 2 a
            // second, divided by the ticks of a second. From 1 up the whole part is sent without a
            // draw; with no time left, the whole remainder goes at once.
            const float rate = static_cast<float>(remaining) / static_cast<float>(left) / TICK_PER_SECOND;
            if (rate >= 1.f)
                n = static_cast<int>(std::floor(rate));
            else
                n = RandomManager::missionZombieRandomHit(rate) ? 1 : 0;
        }
        if (m_ticks == 1) n = std::max(n, 1);
        if (n == 0 && m_ticks - m_lastSpawnStep >= IDLE_SPAWN_TICKS && m_alive <= 0) n = 1;
        m_alive += n;
        m_waveSpawned += n;
        m_spawnedTotal += n;
        sendZombie(n);
        return;
    }
    // A wave ends when its zombies are all sent and its time is up, alive or not.
    if (left > 0) return;
    nextWave();
    ++m_wavesDone;
    if (isAlertWave()) SignalDispatcher::send(TERM_MISSION, TERM_ALL, SIG_ALERT);
    // The boss arrives as its wave opens and comes on top of the wave's number, since
    // m_waveSpawned is not touched.
    if (m_waveIndex == BOSS_WAVE_INDEX) sendBoss();
}

void BattleMission::sendBoss() {
    auto boss = engine::RefPtr<BaseZombie>::adopt(new BaseZombie(m_bossRace, ZA_NONE, ZT_BOSS, ZAT_MELEE));
    boss->setRandomSeed(RandomManager::getMissionZombieNextInt(SEED_RANGE));
    boss->reinitData(m_missionLevel, VS_DIFFICULTY, true);
    ZombieView* view = ZombieView::createZombieView(boss.get(), false, true);
    if (view) SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
}
