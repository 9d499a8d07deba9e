// The VS-battle mission: difficulty by VS level, the scene draw, the boss races, the prototype
// choice on the mission-zombie stream, and the waves it paces.
#include "vs/BattleMission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "MissionTest.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/WallClock.h"
#include "frame/Random.h"
#include "frame/RandomManager.h"
#include "vs/ReportManager.h"

namespace {

// A mission of a difficulty value no VS level gives, to reach rows of the zombie table.
class ValueMission : public BattleMission {
public:
    explicit ValueMission(int value) { m_missionLevel = value; }
};

// One prototype of the spawn list and how many times in a row it stands there.
struct PrototypeRun {
    int race, ability, type, attackType;
    int64_t seed;
    int count;
    bool operator==(const PrototypeRun& o) const {
        return std::tie(race, ability, type, attackType, seed, count) ==
               std::tie(o.race, o.ability, o.type, o.attackType, o.seed, o.count);
    }
};

std::vector<PrototypeRun> runsOf(const BaseMission& mission) {
    std::vector<PrototypeRun> runs;
    const BaseZombie* last = nullptr;
    for (const auto& prototype : mission.getZombiePrototypes()) {
        if (prototype.get() == last) {
            ++runs.back().count;
            continue;
        }
        last = prototype.get();
        runs.push_back({prototype->getRace(), prototype->getAbility(), prototype->getType(),
                        prototype->getAttackType(), prototype->getRandomSeed(), 1});
    }
    return runs;
}

class BattleMissionTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        GameData::setBattleGame(true);
    }
    void TearDown() override {
        ReportManager::s_iLevel = 1;
        MissionTest::TearDown();
    }

    // A mission made for the VS level (scene 0: every lrand48 draw gives 0).
    engine::RefPtr<BattleMission> made(int level) {
        ReportManager::s_iLevel = level;
        return engine::RefPtr<BattleMission>::adopt(new BattleMission());
    }

    // The battle start of a VS battle on the report's seed: the streams are seeded, the mission
    // reset, and the streams seeded again (GameData::notifyStart).
    static void startVs(BattleMission* mission, int64_t seed) {
        RandomManager::s_missionZombieSeedInReport = seed;
        RandomManager::s_bossSeedInReport = seed + 1;
        GameData::setCurrentMission(mission);
        RandomManager::initRandom(true);
        mission->reset();
        RandomManager::initRandom(true);
    }

    // Ticks until the first wave is over; the zombies it sent and the tick it ended on.
    std::pair<int, int> firstWave(BattleMission& mission) {
        int sent = 0;
        for (int tick = 1; tick <= 400; ++tick) {
            sent += this->tick(1)[0];
            if (mission.getWaveIndex() != 0) return {sent, tick};
        }
        return {sent, -1};
    }
};

TEST_F(BattleMissionTest, TheVsLevelGivesTheValueRateCashAndFirstWave) {
    struct Case {
        int level, value;
        float rate;
        int cash, firstWave;
    };
    const Case cases[] = {
        {1, 10, 42.5f, 17, 5},     {2, 20, 47.6f, 18, 5},       {3, 30, 52.7f, 19, 6},
        {4, 40, 57.8f, 20, 6},     {5, 50, 62.9f, 21, 7},       {6, 60, 68.f, 22, 7},
        {7, 70, 73.1f, 23, 8},     {8, 80, 76.925f, 24, 8},     {9, 90, 80.75f, 25, 9},
        {10, 100, 84.575f, 26, 9}, {11, 115, 89.675f, 27, 10},  {12, 130, 94.775f, 29, 10},
        {13, 145, 98.6f, 30, 11},  {14, 160, 102.425f, 32, 11}, {15, 175, 105.91f, 33, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        engine::RefPtr<BattleMission> mission = made(c.level);
        startVs(mission.get(), 5);
        EXPECT_EQ(mission->getMissionTypeLevel(), c.level);
        EXPECT_EQ(mission->getMissionLevel(), c.value);
        EXPECT_EQ(mission->getMissionType(), MT_BOSS);
        EXPECT_EQ(mission->getMissionDifficulty(), 4);
        EXPECT_NEAR(mission->getPerMinute(), c.rate, 1e-3);
        EXPECT_EQ(mission->getKillCash(), c.cash);
        EXPECT_EQ(mission->getWaveNumber(), c.firstWave);
        EXPECT_EQ(mission->getWaveTime(), 9);
        const auto [sent, endTick] = firstWave(*mission);
        EXPECT_EQ(sent, c.firstWave) << "the whole first wave, no more";
        EXPECT_TRUE(endTick == 180 || endTick == 181) << endTick;
        GameData::setCurrentMission(nullptr);
    }
}

TEST_F(BattleMissionTest, TheCountrySlowsTheRateAndNoneStartsAbove180) {
    engine::RefPtr<BattleMission> country = made(10);
    country->setSceneType(ST_COUNTRY);
    startVs(country.get(), 5);
    EXPECT_NEAR(country->getPerMinute(), 84.575f * 0.95f, 1e-3);

    // 42 + 81.8 + 829 x 0.2, then x 0.85: far over the cap.
    auto fast = engine::RefPtr<BattleMission>::adopt(new ValueMission(1000));
    startVs(fast.get(), 5);
    EXPECT_FLOAT_EQ(fast->getPerMinute(), 180.f);
    GameData::setCurrentMission(nullptr);
}

TEST_F(BattleMissionTest, TheSceneIsDrawnUniformlyFromTheScenesOfTheOpenAreas) {
    for (int area = 0; area < 4; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        openMap(area, 1, 1, 5);
        const int scenes = area + 3;
        // The raw draw at which each scene starts, and the one just below it.
        std::vector<std::pair<long, int>> draws = {{0, 0}, {2147483647, scenes - 1}};
        for (int k = 1; k < scenes; ++k) {
            const long start = static_cast<long>((int64_t{k} * 2147483648 + scenes - 1) / scenes);
            draws.push_back({start, k});
            draws.push_back({start - 1, k - 1});
        }
        for (const auto& [raw, scene] : draws) {
            drawAlways(raw);
            EXPECT_EQ(made(1)->getSceneType(), scene) << "draw " << raw;
        }
    }
}

TEST_F(BattleMissionTest, TheBossRaceFollowsTheValueInItsShares) {
    struct Case {
        int level;
        std::map<int, double> shares;
    };
    const Case cases[] = {
        {1, {{ZR_HAMMER_MAN, 1.0}}},
        {2, {{ZR_HAMMER_MAN, 1.0}}},
        {3, {{ZR_BIG_CROW, 1.0}}},
        {4, {{ZR_BIG_CROW, 1.0}}},
        {6, {{ZR_BIG_CROW, 0.5}, {ZR_HAMMER_MAN, 0.5}}},
        {8, {{ZR_MALE_GUN, 1.0}}},
        {9, {{ZR_MALE_GUN, 1.0}}},
        {10, {{ZR_HAMMER_MAN, 0.3}, {ZR_BIG_CROW, 0.3}, {ZR_MALE_GUN, 0.4}}},
        {15, {{ZR_HAMMER_MAN, 0.3}, {ZR_BIG_CROW, 0.3}, {ZR_MALE_GUN, 0.4}}},
    };
    constexpr int SEEDS = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        engine::RefPtr<BattleMission> mission = made(c.level);
        std::map<int, int> seen;
        for (int seed = 1; seed <= SEEDS; ++seed) {
            RandomManager::s_missionZombieSeedInReport = seed;
            RandomManager::initRandom(true);
            mission->initBossRace();
            ++seen[mission->getBossRace()];
        }
        for (const auto& [race, count] : seen)
            EXPECT_EQ(c.shares.count(race), 1u) << "race " << race;
        for (const auto& [race, share] : c.shares)
            EXPECT_NEAR(static_cast<double>(seen[race]) / SEEDS, share, 0.04) << "race " << race;
    }
}

// Level 1 (value 10) by hand on the same stream: group 0 holds rows 0, 8 and 15 as candidates,
// group 2 row 1, groups 1 and 3 nothing. A target is still drawn for the empty groups, so the
// seeds of the prototypes come where they do.
TEST_F(BattleMissionTest, ThePrototypesDrawATargetForEveryGroupFromTheMissionStream) {
    for (int64_t seed : {3, 40, 777}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::RefPtr<BattleMission> mission = made(1);
        startVs(mission.get(), seed);

        Random stream(seed);
        std::vector<int> group0 = {0, 8, 15};
        std::vector<int> chosen0;
        const auto take = [&] {
            const int at = stream.nextInt(static_cast<int32_t>(group0.size()));
            chosen0.push_back(group0[static_cast<std::size_t>(at)]);
            group0.erase(group0.begin() + at);
        };
        take();             // group 0's first
        stream.nextInt(1);  // group 2's only candidate, row 1
        stream.nextInt(3);  // group 3's target
        stream.nextInt(3);  // group 2's target: it has its one row
        stream.nextInt(3);  // group 1's target
        const int target0 = stream.nextInt(2) + 2;
        while (static_cast<int>(chosen0.size()) < target0)
            take();
        std::vector<PrototypeRun> expected;
        const auto row = [](int r) { return BaseMission::s_zombieOrder[r]; };
        expected.push_back(
            {row(1).race, row(1).ability, row(1).type, row(1).attackType, stream.nextInt(2048), 30});
        const int count0 = target0 == 2 ? 50 : 34;
        for (int r : chosen0)
            expected.push_back(
                {row(r).race, row(r).ability, row(r).type, row(r).attackType, stream.nextInt(2048), count0});

        const std::vector<PrototypeRun> runs = runsOf(*mission);
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_TRUE(runs[i] == expected[i])
                << "prototype " << i << ": race " << runs[i].race << " seed " << runs[i].seed
                << ", expected race " << expected[i].race << " seed " << expected[i].seed;
        const std::vector<ZombieRace> races = mission->getZombieRaces();
        EXPECT_TRUE(std::is_sorted(races.begin(), races.end()));
        GameData::setCurrentMission(nullptr);
    }
}

// At value 66 the bomb body (row 30) is the table's first entry unlocked there; the six cowboy
// rows unlocked at 66 after it take no part, in their groups or any other.
TEST_F(BattleMissionTest, OnlyTheFirstEntryUnlockedAtTheValueIsTakenAtOnce) {
    for (int64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto mission = engine::RefPtr<BattleMission>::adopt(new ValueMission(66));
        startVs(mission.get(), seed);
        bool bombBody = false;
        for (const PrototypeRun& run : runsOf(*mission)) {
            EXPECT_NE(run.race, ZR_COWBOY);
            bombBody = bombBody || (run.race == ZR_BOMB_BODY && run.ability == ZA_NONE);
        }
        EXPECT_TRUE(bombBody);
        EXPECT_LE(mission->getZombieRaces().size(), 4u) << "at most four races";
        GameData::setCurrentMission(nullptr);
    }
}

// What the battle does over three minutes: zombies asked for on each tick, the boss, and the
// prototypes and boss race it started with.
struct Battle {
    std::vector<PrototypeRun> prototypes;
    int bossRace = -1;
    std::vector<std::pair<int, int>> spawns;      // tick, zombies
    std::vector<std::pair<int, int64_t>> bosses;  // tick, seed
    bool operator==(const Battle& o) const {
        return prototypes == o.prototypes && bossRace == o.bossRace && spawns == o.spawns &&
               bosses == o.bosses;
    }
};

TEST_F(BattleMissionTest, EqualSeedsAndEqualKillsOnEqualTicksGiveEqualBattles) {
    const auto fight = [&](int64_t seed) {
        engine::RefPtr<BattleMission> mission = made(10);
        startVs(mission.get(), seed);
        Battle battle;
        battle.prototypes = runsOf(*mission);
        battle.bossRace = mission->getBossRace();
        m_driver->clear();
        for (int tick = 1; tick <= 3600; ++tick) {
            const std::size_t before = m_driver->heard.size();
            const int n = this->tick(1)[0];
            for (std::size_t i = before; i < m_driver->heard.size(); ++i)
                if (auto* view = dynamic_cast<ZombieView*>(m_driver->heard[i].payload.get()))
                    battle.bosses.push_back({tick, view->getZombie()->getRandomSeed()});
            if (n > 0) battle.spawns.push_back({tick, n});
            // The same kills on the same ticks: one zombie every 25 ticks.
            if (tick % 25 == 0 && mission->getAliveCount() > 0) kill(1);
        }
        GameData::setCurrentMission(nullptr);
        return battle;
    };
    const Battle first = fight(91);
    const Battle second = fight(91);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first.bosses.empty());
    EXPECT_FALSE(first == fight(92)) << "another seed, another battle";
}

// The wait rule reads how many zombies are alive: a wave that starts after ten ticks or more
// without a spawn sends one at once when the field is clear, and may send none when it is not.
// So equal seeds alone do not give equal spawns.
TEST_F(BattleMissionTest, AWaveAfterAPauseSendsAtOnceOnlyOnAClearField) {
    int differing = 0;
    for (int64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The first tick of the second wave, and what it sent, killing every zombie at once or none.
        const auto secondWaveStart = [&](bool killAll, int& lastSpawnOfFirst) {
            engine::RefPtr<BattleMission> mission = made(1);
            startVs(mission.get(), seed);
            lastSpawnOfFirst = 0;
            for (int tick = 1; tick <= 400; ++tick) {
                const int wave = mission->getWaveIndex();
                const int n = this->tick(1)[0];
                if (wave == 0 && n > 0) lastSpawnOfFirst = tick;
                if (killAll) kill(n);
                // The second wave's first tick: the one after the wave changed.
                if (wave == 1) {
                    GameData::setCurrentMission(nullptr);
                    return std::make_pair(tick, n);
                }
            }
            GameData::setCurrentMission(nullptr);
            return std::make_pair(-1, 0);
        };
        int lastCleared = 0;
        int lastCrowded = 0;
        const auto cleared = secondWaveStart(true, lastCleared);
        const auto crowded = secondWaveStart(false, lastCrowded);
        ASSERT_GT(cleared.first, 0);
        ASSERT_EQ(lastCleared, lastCrowded) << "the first wave is the same either way";
        if (cleared.first - lastCleared >= BattleMission::IDLE_SPAWN_TICKS) {
            EXPECT_GE(cleared.second, 1);
            if (crowded.second != cleared.second) ++differing;
        }
    }
    EXPECT_GT(differing, 0) << "a crowded field changes what the same seed sends";
}

TEST_F(BattleMissionTest, WithinAWaveTheDrawAtAFloatRateDecidesAndTheFirstTickSends) {
    // Level 1: five zombies in 9 s, so the chance per tick is a fraction (4 / 9 / 20 at first).
    int midWave = 0;
    for (int64_t seed = 1; seed <= 20; ++seed) {
        engine::RefPtr<BattleMission> mission = made(1);
        startVs(mission.get(), seed);
        const std::vector<int> sent = tick(180);
        EXPECT_GE(sent[0], 1) << "the first tick sends";
        for (int t = 1; t < 179; ++t)
            midWave += sent[static_cast<std::size_t>(t)];
        int total = 0;
        for (int n : sent)
            total += n;
        EXPECT_EQ(total, 5) << "what is left goes when the time is up";
        GameData::setCurrentMission(nullptr);
    }
    // About four zombies a wave are left to the draw; all of them waiting for the end would mean
    // a chance rounded down to 0.
    EXPECT_GT(midWave, 20);
}

TEST_F(BattleMissionTest, WavesEndWhenSentAndTimedOutAndTheSeventhBringsTheBoss) {
    engine::RefPtr<BattleMission> mission = made(5);
    startVs(mission.get(), 8);
    const int bossRace = mission->getBossRace();
    std::map<int, int> sentInWave;
    int alerts = 0;
    engine::RefPtr<ZombieView> boss;
    int bossWave = -1;
    for (int t = 1; t <= 1200 && !boss; ++t) {
        const int wave = mission->getWaveIndex();
        const std::size_t before = m_driver->heard.size();
        const int alertsBefore = m_scene->count(SIG_ALERT);
        sentInWave[wave] += tick(1)[0];
        alerts += m_scene->count(SIG_ALERT) - alertsBefore;
        for (std::size_t i = before; i < m_driver->heard.size(); ++i)
            if (auto* view = dynamic_cast<ZombieView*>(m_driver->heard[i].payload.get())) {
                boss = view;
                bossWave = mission->getWaveIndex();
            }
    }
    ASSERT_TRUE(boss) << "no kills, and the waves still went on";
    EXPECT_EQ(bossWave, BattleMission::BOSS_WAVE_INDEX);
    EXPECT_EQ(mission->getBattleWaveCount(), 6);
    EXPECT_EQ(alerts, 2);
    EXPECT_GE(sentInWave[2], 11);
    EXPECT_GE(sentInWave[5], 11);
    for (int wave : {0, 1, 3, 4})
        EXPECT_GE(sentInWave[wave], 5);
    const BaseZombie* zombie = boss->getZombie();
    EXPECT_EQ(zombie->getRace(), bossRace);
    EXPECT_EQ(zombie->getType(), ZT_BOSS);
    EXPECT_EQ(zombie->getAbility(), ZA_NONE);
    EXPECT_EQ(zombie->getAttackType(), ZAT_MELEE);
    // The timer: one SIG_MISSION_PROCESS to the battle scene a second.
    EXPECT_EQ(m_scene->count(SIG_MISSION_PROCESS), mission->getElapsedSeconds());
    GameData::setCurrentMission(nullptr);
}

TEST_F(BattleMissionTest, TheBattleTimeIsOnTheWallClock) {
    int64_t now = 1718452800;
    WallClock::setSource([&now] { return now; });
    engine::RefPtr<BattleMission> mission = made(1);
    EXPECT_EQ(mission->getProcessComplete(), 0) << "no start yet";
    mission->resetStartTime();
    now += 42;
    EXPECT_EQ(mission->getProcessComplete(), 42);
    mission->setEndTime(static_cast<long>(now + 23));
    EXPECT_EQ(mission->getBattleTime(), 65);
    WallClock::setSource(nullptr);  // before `now` goes
}

}  // namespace
