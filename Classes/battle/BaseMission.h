#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "battle/BaseZombie.h"
#include "battle/SceneTables.h"
#include "data/TuningTables.h"
#include "engine/base/RefPtr.h"
#include "frame/JsonHelper.h"
#include "frame/SignalTerminal.h"

class ZombieView;

enum MissionType {
    MT_RESCUE = 0,
    MT_SURVIVE = 1,
    MT_BOSS = 2,
};

// The mission of one battle, terminal 4 of the signal bus while it is current. It takes the
// battle tick and paces the zombies in waves of seven rows, asking the zombie driver for each
// new zombie; it counts kills, headshots and fatal shots and pays their cash during the fight;
// it knows its rewards; and it owns its zombie prototypes, the variants the driver builds every
// spawned zombie from. The subclasses give the goal: rescue, survive, boss, and the VS battle.
//
// A mission is made (with its prototypes and rewards) while it waits on the world map; the
// battle start resets it.
class BaseMission : public SignalTerminal {
public:
    static constexpr int DIFFICULTY_COUNT = 5;
    static constexpr int TICK_PER_SECOND = 20;
    static constexpr int WAVE_COUNT = 7;
    static constexpr int HEADSHOT_CASH = 20;
    static constexpr float PER_MINUTE_MAX = 180.f;
    static constexpr int ALERT_WAVE_MIN = 11;
    // The next mission level to hand out.
    static constexpr const char* KEY_MISSION_TOTAL_LEVEL = "prefs_key_mission_total_level";
    // A first sighting of a race, ability or movement type: "_%d_%d_%d" with (race, 0, 0),
    // (0, ability, 0) or (0, 0, type).
    static constexpr const char* KEY_ZOMBIE_SHOWED = "prefs_key_zombie_showed_%d_%d_%d";

    // One wave row: an alert wave or not, the amount (zombies per 10 minutes at a rate of one
    // per minute) and its seconds.
    struct WaveRow {
        int alert = 0;
        int amount = 0;
        int seconds = 0;
    };
    using WaveTable = std::array<WaveRow, WAVE_COUNT>;
    static const WaveTable RescueMissionData2;  // rescue below mission level 96
    static const WaveTable RescueMissionData;
    static const WaveTable SurviveMissionData2;  // survive below mission level 96
    static const WaveTable SurviveMissionData;
    static const WaveTable BossMissionData;

    // A zombie variant of the prototype choice, unlocked from a mission level into a group.
    struct ZombieOrder {
        ZombieRace race;
        ZombieAttackType attackType;
        ZombieAbility ability;
        ZombieType type;
        int tier;  // a row's share is divided by it
        int unlockLevel;
        int group;
    };
    static constexpr int ZOMBIE_ORDER_COUNT = 43;
    static constexpr int GROUP_COUNT = 4;
    static const ZombieOrder s_zombieOrder[ZOMBIE_ORDER_COUNT];
    // Group weights [group][difficulty] up to mission level 70, to 100, and above.
    using GroupWeight = int[GROUP_COUNT][DIFFICULTY_COUNT];
    static const GroupWeight PropertyGroupWeight;
    static const GroupWeight PropertyGroupWeight2;
    static const GroupWeight PropertyGroupWeight3;

    // Zombies per minute: base, growth segments, scale per difficulty 0-4; alert-wave factors.
    static float s_fPerMinBase;
    static std::vector<GrowSegment> s_pPerMinGrow;
    static float s_fPerMinScale[DIFFICULTY_COUNT];
    static std::vector<LevelRange> s_fAlertNumFactor;

    // Reads "num_per_min_base", "num_per_min_grow", "num_per_min_scale" and "num_alert_factor".
    // One set serves every battle, so `vs` selects nothing: a later read replaces an earlier one.
    static void initConfig(const JsonNode& root, bool vs);
    // Empties the segment and range tables.
    static void cleanConfig();
    // The stored next mission level (1 when none is stored).
    static int getCurrentMissionLevel();

    BaseMission() = default;

    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // Zombies of the current wave.
    virtual int getWaveNumber();
    // Moves to the next wave; 1 when a cycle of seven waves ended, else 0.
    virtual int nextWave();
    // The number of the mission within its type.
    virtual int getMissionTypeLevel() const = 0;
    // Prepares a new battle of this mission.
    virtual void reset();
    // The goal the head-up display's progress shows, and the progress towards it.
    virtual int getProcessTotal() = 0;
    virtual int getProcessComplete() = 0;
    // Rewards and wave rows, then reset().
    virtual void initMissionData();
    // One zombie gone (the view, or null when the payload was none).
    virtual void onKill(ZombieView* view);
    // One battle tick.
    virtual void onTick();
    // Takes the next mission level (and raises the stored one) and the world map's stage.
    virtual void loadMissionLevel();
    // setZombiePrototype(), then setCurrentMissionZombie().
    virtual void setZombieRaces();
    // Builds the prototypes and the zombie races for the level and difficulty.
    virtual void setZombiePrototype();
    virtual void setCurrentMissionZombie() {}
    // The race of the mission's boss, -1 when it has none.
    virtual int getBossRace() const { return -1; }

    int getCoinReward() const { return m_coinReward; }
    int getCashReward() const { return m_cashReward; }
    int getHeadShotReward() const { return m_headShotCash; }
    int getKillReward() const { return m_killCashTotal; }
    int getKillCash() const { return m_killCash; }
    int getMissionExp() const { return m_missionExp; }
    int getTotalKill() const { return m_kills; }
    int getHeadShots() const { return m_headShots; }
    int getFatalShots() const { return m_fatalShots; }
    // 1 per kill in a boss mission, 2 otherwise.
    int getKillExp() const { return m_kills * (m_missionType == MT_BOSS ? 1 : 2); }
    MissionType getMissionType() const { return m_missionType; }
    SceneType getSceneType() const { return m_sceneType; }
    void setSceneType(SceneType scene) { m_sceneType = scene; }
    int getMissionLevel() const { return m_missionLevel; }
    int getMissionStage() const { return m_missionStage; }
    // 0-1 easy, 2-3 normal, 4 boss.
    int getMissionDifficulty() const { return m_difficulty; }
    void setMissionDifficulty(int difficulty) { m_difficulty = difficulty; }
    // The spawn list: a prototype stands in it as many times in a row as its share.
    const std::vector<engine::RefPtr<BaseZombie>>& getZombiePrototypes() const { return m_prototypes; }
    // The distinct races of the prototypes, ascending.
    const std::vector<ZombieRace>& getZombieRaces() const { return m_zombieRaces; }
    int getPositionIndex() const { return m_positionIndex; }
    void setPositionIndex(int index) { m_positionIndex = index; }
    int getMissionIndex() const { return m_missionIndex; }
    void setMissionIndex(int index) { m_missionIndex = index; }
    bool lastPlayFailed() const { return m_playFailed; }
    void setPlayFailed(bool failed) { m_playFailed = failed; }
    bool isMissionCompleted() const { return m_completed; }
    bool hasFog() const { return m_fogNumber > 0; }
    int getFogNumber() const { return m_fogNumber; }
    // The zombie the loading screen presents as new (null when none), and what is new about it:
    // 0 a race, 1 an ability, 2 a movement type.
    BaseZombie* getCurrentMissionZombie() const { return m_missionZombie.get(); }
    int getZombieNewType() const { return m_newType; }
    // Mission zombies made so far; the driver gives the next one the raised count as its number.
    int getZombieCount() const { return m_zombieCount; }
    void addZombieCount() { ++m_zombieCount; }
    // Seconds of the current wave row.
    int getWaveTime() const;
    bool isAlertWave() const;
    // The current row is 0-5 and the next one is an alert row.
    bool isNextAlertWave() const;
    float getPerMinute() const { return m_perMinute; }
    int getWaveIndex() const { return m_waveIndex; }
    int getAliveCount() const { return m_alive; }
    int getElapsedSeconds() const { return m_elapsedSeconds; }
    // The time the hub shows for the mission's level, in seconds.
    int getMissionTime() const;

protected:
    // Asks the zombie driver for n zombies (the spawn step counts also when n is 0).
    void sendZombie(int n);
    // Only the first call acts: completed, and SIG_NOTIFY_MISSION_COMPLETE to every terminal.
    void notifyWin();
    // The player died: the play failed. The world map hears of it when the battle shows the
    // lost result, so a revival that then wins leaves the map alone.
    void missionFail();
    // Difficulty 2 or 3: two fogs; otherwise one on scene 3 when there is none yet.
    void initFog();
    // Difficulty 1, or 2 above level 10 with a chance that grows through the stage.
    void setRandomMissionDifficulty();
    // Diamonds for winning by difficulty.
    void setMissionCoinReward();
    using OrderRows = std::array<std::vector<int>, GROUP_COUNT>;
    using DrawRow = std::function<int(std::vector<int>&)>;
    // The zombie order's rows for the level, per group: the first row unlocked at exactly the level
    // (over the whole table) chosen, the rows below it candidates, then one candidate drawn with
    // `draw` for every group still without a chosen row; the chosen rows' races go to `races`.
    static void chooseOrderRows(int level, OrderRows& chosen, OrderRows& candidates, std::set<int>& races,
                                const DrawRow& draw);
    // Each group's weight shared among its chosen rows, every row a prototype appended
    // ceil(share / tier) times (groups from the last); then the races, in order.
    void placeOrderRows(const OrderRows& chosen, const std::function<int(int group)>& weightOf,
                        const std::set<int>& races);
    // One prototype of a row of the zombie order, appended count times.
    void _setPrototype(int row, int count);
    // Prepares the zombie for the mission and appends it count times.
    void _repeatPushPrototype(int count, BaseZombie* zombie);
    // The wave rows of the mission's type and level; null for a type without a table.
    const WaveTable* waveTable() const;
    // A scene number as a scene; one outside 0-5 (a damaged store) is scene 0.
    static SceneType sceneOf(int scene);
    // Sets the scene type and the scene index.
    void setScene(int scene);

    WaveTable m_waves{};
    int m_waveIndex = -1;
    int m_waveSpawned = 0;  // zombies asked for since the wave began
    int m_alive = 0;        // asked for and not yet gone
    int m_spawnedTotal = 0;
    int m_kills = 0;
    int m_elapsedSeconds = 0;
    int m_ticks = 0;
    int m_lastSpawnStep = 0;  // tick of the last spawn step
    int m_waveSeconds = 0;    // whole seconds since the wave began
    float m_perMinute = 0.f;
    std::vector<ZombieRace> m_zombieRaces;
    std::vector<engine::RefPtr<BaseZombie>> m_prototypes;
    MissionType m_missionType = MT_RESCUE;
    SceneType m_sceneType = ST_COUNTRY_NIGHT;
    int m_sceneIndex = 0;
    int m_missionLevel = 1;
    int m_missionStage = 1;
    int m_difficulty = 0;
    bool m_completed = false;
    int m_fogNumber = 0;
    int m_headShots = 0;
    int m_headShotCash = 0;
    int m_killCashTotal = 0;
    int m_fatalShots = 0;
    int m_cashReward = 0;
    int m_killCash = 0;
    int m_coinReward = 0;
    int m_missionExp = 0;
    int m_positionIndex = 0;
    int m_missionIndex = 0;
    bool m_playFailed = false;
    engine::RefPtr<BaseZombie> m_missionZombie;
    int m_newType = 0;
    int m_zombieCount = 0;
};
