// The mission base: pacing of the waves, the battle tick, kills and shots, rewards and difficulty.
// The prototype choice is in BaseMissionPrototypes.cpp.
#include "battle/BaseMission.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "battle/MissionManager.h"
#include "battle/ShotBullet.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"

float BaseMission::s_fPerMinBase = 0.f;
std::vector<GrowSegment> BaseMission::s_pPerMinGrow;
float BaseMission::s_fPerMinScale[DIFFICULTY_COUNT] = {};
std::vector<LevelRange> BaseMission::s_fAlertNumFactor;

// The seconds of the seven rows add up to 60 in each of the five tables.
const BaseMission::WaveTable BaseMission::RescueMissionData2 = {
    {{0, 57, 8}, {0, 64, 8}, {1, 105, 6}, {0, 76, 10}, {0, 96, 12}, {0, 128, 7}, {1, 74, 9}}};
const BaseMission::WaveTable BaseMission::RescueMissionData = {
    {{0, 55, 8}, {0, 60, 8}, {1, 115, 6}, {0, 70, 10}, {0, 88, 12}, {0, 140, 7}, {1, 72, 9}}};
const BaseMission::WaveTable BaseMission::SurviveMissionData2 = {
    {{0, 64, 9}, {0, 71, 9}, {1, 123, 7}, {0, 67, 9}, {0, 79, 9}, {1, 110, 6}, {0, 86, 11}}};
const BaseMission::WaveTable BaseMission::SurviveMissionData = {
    {{0, 60, 9}, {0, 65, 9}, {1, 135, 7}, {0, 60, 9}, {0, 70, 9}, {1, 125, 6}, {0, 85, 11}}};
const BaseMission::WaveTable BaseMission::BossMissionData = {
    {{0, 90, 9}, {0, 90, 9}, {0, 90, 9}, {0, 90, 9}, {0, 90, 9}, {0, 90, 9}, {0, 60, 6}}};

namespace {
// From this mission level on, rescue and survive missions use their second wave tables.
constexpr int LATE_WAVE_LEVEL = 96;
// Applied to the spawn rate and the prototypes' health at each wave change of a VS battle.
constexpr float VS_WAVE_GROWTH = 1.03f;
constexpr float CYCLE_GROWTH = 1.1f;
constexpr int COIN_REWARD[BaseMission::DIFFICULTY_COUNT] = {2, 4, 6, 8, 10};

// Division rounded up, for a not below zero: 20 by 10 gives 2, 21 by 10 gives 3.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

// ---- Configuration ----

void BaseMission::initConfig(const JsonNode& root, bool) {
    s_fPerMinBase = JsonHelper::optFloat(root, "num_per_min_base", 0.f);
    s_pPerMinGrow = TuningTables::readSegments(root, "num_per_min_grow", "rate");
    const JsonNode& scale = JsonHelper::optArray(root, "num_per_min_scale");
    // Entries past the fifth are ignored, and a shorter array leaves the later difficulties at
    // their present factor.
    for (std::size_t i = 0; i < scale.size() && i < DIFFICULTY_COUNT; ++i)
        s_fPerMinScale[i] = JsonHelper::asFloat(scale[i], s_fPerMinScale[i]);
    s_fAlertNumFactor = TuningTables::readRanges(root, "num_alert_factor");
}

// The base rate and the difficulty factors stay. Without segments, reset() starts from a rate of
// 0.
void BaseMission::cleanConfig() {
    s_pPerMinGrow.clear();
    s_fAlertNumFactor.clear();
}

int BaseMission::getCurrentMissionLevel() {
    return Preferences::getInstance()->getIntForKey(KEY_MISSION_TOTAL_LEVEL, 1);
}

// ---- Level, difficulty and rewards ----

void BaseMission::loadMissionLevel() {
    // Each call uses up a number: with 12 stored, this mission takes 12 and leaves 13, so a second
    // call would skip a level.
    m_missionLevel = getCurrentMissionLevel();
    Preferences::getInstance()->setIntForKey(KEY_MISSION_TOTAL_LEVEL, m_missionLevel + 1);
    m_missionStage = MissionManager::getInstance().getCurrentStage();
}

// The level must be loaded first. The chance runs from 0.2 at the stage's lowest level to 0.6 at
// its highest: level 16 in a stage from 11 to 21 gets 5 x 0.4 / 10 + 0.2 = 0.4.
void BaseMission::setRandomMissionDifficulty() {
    m_difficulty = 1;
    if (m_missionLevel > 10) {
        const MissionManager& map = MissionManager::getInstance();
        const int min = map.getCurrentStageMinLevel();
        const int span = map.getCurrentStageMaxLevel() - min;
        // A stage of one level has no span to grow through: the lowest chance.
        const float chance =
            span > 0 ? static_cast<float>(m_missionLevel - min) * 0.4f / static_cast<float>(span) + 0.2f
                     : 0.2f;
        if (Utils::randomHit(chance)) m_difficulty = 2;
    }
    initFog();
}

// Reads the difficulty and the scene, so both must be set before the call.
void BaseMission::initFog() {
    if (m_difficulty == 2 || m_difficulty == 3)
        m_fogNumber = 2;
    else if (m_sceneType == ST_COUNTRY && m_fogNumber == 0)
        m_fogNumber = 1;
}

void BaseMission::setMissionCoinReward() {
    if (m_difficulty >= 0 && m_difficulty < DIFFICULTY_COUNT)
        m_coinReward = COIN_REWARD[m_difficulty];
    else
        m_coinReward *= 2;
}

// Level 15 gives 2 x 15 + 30 = 60 seconds and level 21 gives 65. The middle part stops growing at
// level 60 with 100 seconds; from there each started ten levels add 5, so level 75 gives 110.
int BaseMission::getMissionTime() const {
    const int level = m_missionLevel;
    if (level <= 20) return ceilDiv(level, 10) * 15 + 30;
    int seconds = ceilDiv(std::min(level - 20, 40), 5) * 5 + 60;
    if (level > 60) seconds += ceilDiv(level - 60, 10) * 5;
    return seconds;
}

SceneType BaseMission::sceneOf(int scene) {
    return scene >= 0 && scene < SCENE_COUNT ? static_cast<SceneType>(scene) : ST_COUNTRY_NIGHT;
}

void BaseMission::setScene(int scene) {
    m_sceneType = sceneOf(scene);
    // Takes the corrected scene, not the argument, so both fields agree.
    m_sceneIndex = m_sceneType;
}

const BaseMission::WaveTable* BaseMission::waveTable() const {
    const bool late = m_missionLevel >= LATE_WAVE_LEVEL;
    switch (m_missionType) {
        case MT_RESCUE:
            return late ? &RescueMissionData : &RescueMissionData2;
        case MT_SURVIVE:
            return late ? &SurviveMissionData : &SurviveMissionData2;
        case MT_BOSS:
            return &BossMissionData;
    }
    return nullptr;
}

void BaseMission::initMissionData() {
    const int s = m_missionStage;
    // Stages go in threes: q counts the full groups before this stage and r is the place within
    // its group. The cash step grows by 50 with each group, so stages 1 to 7 give 700, 750, 800,
    // 900, 1000, 1100 and 1250.
    const int q = (s - 1) / 3;
    const int r = (s - 1) % 3;
    const int cash = 700 + 200 * q + 150 * q * (q - 1) / 2 + 50 * r * (q + 1);
    const int exp = 5 * s + 45;
    // Division truncates towards zero, so levels 2 to 16 all give 17; level 17 gives 18 and level
    // 27 gives 19.
    const int kill = m_missionLevel == 1 ? 16 : (m_missionLevel - 7) / 10 + 17;
    // Integer arithmetic throughout: 0.7 x 20 in floats truncates to 13.
    switch (m_difficulty) {
        case 0:
            // About three quarters of the default reward, cut down to a multiple of 20: cash 900
            // gives 2700 / 40 = 67, then 1340.
            m_cashReward = 2 * 10 * (3 * cash / 40);
            m_killCash = 2 * kill;
            m_missionExp = 2 * exp;
            break;
        case 2:
        case 3:
            m_cashReward = 2 * (3 * cash / 2);
            m_killCash = 2 * kill;
            m_missionExp = exp;
            break;
        case 4:
            m_cashReward = 4 * cash;
            // Seven tenths, rounded down before doubling: kill 17 gives 11, then 22.
            m_killCash = 2 * (7 * kill / 10);
            m_missionExp = exp;
            break;
        default:
            m_cashReward = 2 * cash;
            m_killCash = 2 * kill;
            m_missionExp = exp;
            break;
    }
    // A type without a table keeps the rows m_waves already holds.
    if (const WaveTable* table = waveTable()) m_waves = *table;
    reset();
}

// ---- Pacing ----

void BaseMission::reset() {
    m_completed = false;
    m_playFailed = false;
    // From -1, nextWave() enters row 0 and skips its growth step, which is for real wave changes
    // only.
    m_waveIndex = -1;
    m_alive = 0;
    nextWave();
    m_spawnedTotal = 0;
    m_kills = 0;
    m_elapsedSeconds = 0;
    m_ticks = 0;
    m_lastSpawnStep = 0;
    m_headShots = 0;
    m_headShotCash = 0;
    m_killCashTotal = 0;
    m_fatalShots = 0;

    const float level = static_cast<float>(m_missionLevel);
    float v = 0.f;
    // The last segment starting at or below the level wins. It replaces the earlier result instead
    // of adding to it, because it brings its own accumulated amount; the segments must therefore
    // be sorted by start. With base 20, start 11, accumulated 10 and rate 0.5, level 15 gives 20 +
    // 10 + 5 x 0.5 = 32.5.
    for (const GrowSegment& segment : s_pPerMinGrow) {
        if (segment.start > level) break;
        v = s_fPerMinBase + segment.accumulated + (level - segment.start + 1.f) * segment.rate;
    }
    if (m_difficulty == 4) {
        // A rate of 50 becomes 15 below level 26, while 60 becomes 22 from there on.
        v = m_missionLevel < 26 ? 0.4f * v - 5.f : 0.25f * v + 7.f;
    } else if (m_difficulty >= 0 && m_difficulty < DIFFICULTY_COUNT) {
        v *= s_fPerMinScale[m_difficulty];
        if (m_difficulty == 1 && m_sceneType == ST_COUNTRY) v *= 0.95f;
    }
    m_perMinute = std::min(v, PER_MINUTE_MAX);
    m_zombieCount = 0;
}

int BaseMission::getWaveTime() const {
    // Before the first wave the index is -1; row 0 then stands in.
    return m_waves[static_cast<std::size_t>(std::max(m_waveIndex, 0))].seconds;
}

bool BaseMission::isAlertWave() const {
    return m_waves[static_cast<std::size_t>(std::max(m_waveIndex, 0))].alert == 1;
}

bool BaseMission::isNextAlertWave() const {
    // The last row reports false without looking at the next cycle; row 0 is no alert row in the
    // five tables.
    return m_waveIndex >= 0 && m_waveIndex < WAVE_COUNT - 1 &&
           m_waves[static_cast<std::size_t>(m_waveIndex + 1)].alert == 1;
}

int BaseMission::getWaveNumber() {
    const WaveRow& row = m_waves[static_cast<std::size_t>(std::max(m_waveIndex, 0))];
    // At 60 zombies per minute, an amount of 57 gives 57 x 60 / 10 / 60 = 5.7 before rounding.
    int n = Utils::round(static_cast<float>(row.amount) * m_perMinute / 10.f / 60.f);
    if (row.alert == 1) {
        if (!GameData::isVSGame()) {
            const float level = static_cast<float>(m_missionLevel);
            // Both ends of a range belong to it, and the first range that matches decides.
            for (const LevelRange& range : s_fAlertNumFactor) {
                if (range.start <= level && level <= range.end) {
                    n = Utils::round(static_cast<float>(n) * range.factor);
                    break;
                }
            }
        }
        // The minimum comes after the factor, so a small factor cannot take an alert wave below
        // 11; it holds in VS battles too.
        n = std::max(n, ALERT_WAVE_MIN);
    }
    return n;
}

int BaseMission::nextWave() {
    int index = m_waveIndex + 1;
    if (index > 0) {
        if (GameData::isVSGame()) {
            m_perMinute *= VS_WAVE_GROWTH;
            // A prototype stands in the list once per share, so the set makes its health grow once
            // per wave, not once per entry.
            std::unordered_set<BaseZombie*> grown;
            for (const engine::RefPtr<BaseZombie>& prototype : m_prototypes) {
                if (!grown.insert(prototype.get()).second) continue;
                prototype->setTotalHp(prototype->getTotalHp() * VS_WAVE_GROWTH);
                prototype->setHp(prototype->getHp() * VS_WAVE_GROWTH);
            }
        } else if (index == WAVE_COUNT) {
            // Outside VS battles the rate rises only after a full cycle of seven rows.
            m_perMinute *= CYCLE_GROWTH;
        }
    }
    m_waveIndex = index % WAVE_COUNT;
    m_waveSeconds = 0;
    m_waveSpawned = 0;
    // Index 7 wraps to row 0 and returns 1; lower ones return 0.
    return index / WAVE_COUNT;
}

// Each tick either waits, changes the wave or spawns for the current one. The wave's size is
// worked out anew every time, so a changed rate takes effect at once.
void BaseMission::onTick() {
    if (m_completed) return;
    ++m_ticks;
    m_elapsedSeconds = m_ticks / TICK_PER_SECOND;
    const int remaining = getWaveNumber() - m_waveSpawned;
    if (remaining <= 0) {
        // An alert wave waits for the field to be clear, before it starts and after it.
        if (m_alive > 0 && (isNextAlertWave() || isAlertWave())) return;
        // The tick that changes the wave spawns nothing; the new row starts with the next tick.
        nextWave();
        if (isAlertWave()) SignalDispatcher::send(TERM_MISSION, TERM_ALL, SIG_ALERT);
        return;
    }
    int n;
    const int left = getWaveTime() - m_waveSeconds;
    if (left > 0) {
        // Spreads the rest of the wave evenly over the time left: 6 zombies in 8 seconds give a
        // chance of 6 / 8 / 20 = 0.0375 per tick. From 1 upwards the whole part is sent, so 1.5
        // sends one.
        const float p = static_cast<float>(remaining) / static_cast<float>(left) / TICK_PER_SECOND;
        if (p >= 1.f)
            n = static_cast<int>(std::floor(p));
        else
            n = Utils::randomHit(p) ? 1 : 0;
    } else {
        // The row's time is up, so everything still owed comes at once.
        n = remaining;
    }
    if (m_ticks == 1) n = std::max(n, 1);
    // Paced ticks renew m_lastSpawnStep even when they send nothing, so a gap of ten ticks comes
    // from ticks that returned early, such as a wait for a clear field. At least one zombie is
    // still owed here, so the forced one never exceeds the wave.
    if (m_ticks - m_lastSpawnStep >= TICK_PER_SECOND / 2 && m_alive <= 0) n = std::max(n, 1);
    // The counts rise before the signals go out, so a receiver already sees the new zombies as
    // alive.
    m_waveSpawned += n;
    m_spawnedTotal += n;
    // Seconds follow the battle's clock, not the wave's start: a wave begun at tick 50 counts its
    // first second at tick 60.
    if (m_ticks % TICK_PER_SECOND == 0) ++m_waveSeconds;
    m_alive += n;
    sendZombie(n);
}

void BaseMission::sendZombie(int n) {
    m_lastSpawnStep = m_ticks;
    for (int i = 0; i < n; ++i)
        SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE);
}

// ---- Signals ----

void BaseMission::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    switch (signal) {
        case SIG_NOTIFY_MISSION_FAIL:
            missionFail();
            break;
        case SIG_BULLET_HIT:
            // The cast yields null for an empty payload or another type, and such a hit is not
            // counted.
            if (auto* shot = dynamic_cast<ShotBullet*>(payload)) {
                if (shot->getHitArea() == HA_HEAD) {
                    ++m_headShots;
                    m_headShotCash += HEADSHOT_CASH;
                    // Headshot cash is paid on the hit itself, whether or not it kills; a fatal
                    // headshot raises both counters.
                    Player::changeCoin(HEADSHOT_CASH, false);
                }
                if (shot->isFatal()) ++m_fatalShots;
            }
            break;
        case SIG_ZOMBIE_GONE:
            onKill(dynamic_cast<ZombieView*>(payload));
            break;
        case SIG_TICK:
            onTick();
            break;
        default:
            break;
    }
}

void BaseMission::onKill(ZombieView*) {
    // Balances the count raised in onTick(). Alert waves wait for it to reach zero, so each zombie
    // asked for must be reported gone once. The view is not used here, so null counts as well.
    --m_alive;
    ++m_kills;
    Player::changeCoin(m_killCash, false);
    m_killCashTotal += m_killCash;
}

void BaseMission::notifyWin() {
    if (m_completed) return;
    // Set before sending, so a receiver that calls back into this method does not announce the win
    // twice.
    m_completed = true;
    SignalDispatcher::send(TERM_MISSION, TERM_ALL, SIG_NOTIFY_MISSION_COMPLETE);
}

void BaseMission::missionFail() {
    // Only marks the play; onTick() checks m_completed alone, so the waves go on.
    m_playFailed = true;
}
