/*
 * Checks what rescue and survive missions pay, what they demand, and how a new mission takes its
 * settings from the preference store. The table tests build a mission from explicit arguments and
 * read its getters without a battle. The battle tests call startBattle first, then drive the
 * mission only by signals from the driver's terminal and read the counts the scene double heard.
 * The tests of new missions fill the store through openMap and setInt before they call the
 * constructor without arguments, because that constructor reads the stored values and writes the
 * next ones back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MissionTest.h"
#include "battle/RescueMission.h"
#include "battle/ShotBullet.h"
#include "battle/SurviveMission.h"
#include "data/Player.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"

namespace {

using MissionRewardTest = MissionTest;

// Only level, difficulty and stage vary between these tests; the other arguments stay at 1, 0 and
// 0. The returned RefPtr takes over the reference made by new, so a mission built inside an
// expression is released when that expression ends.
engine::RefPtr<RescueMission> rescue(int level, int difficulty, int stage) {
    return engine::RefPtr<RescueMission>::adopt(new RescueMission(level, 1, 0, 0, difficulty, stage));
}

TEST_F(MissionRewardTest, RewardsGrowWithTheStageAndFollowTheDifficulty) {
    struct Stage {
        int stage;
        int cash[5];  // by difficulty 0-4
        int exp;      // difficulties 1-4; twice as much at 0
    };
    // Against difficulty 1 the cash is 1.5 times at 2 and 3 and double at 4. Difficulty 0 gets
    // three quarters, cut down to a multiple of 20: at stage 1, 1400 x 0.75 = 1050 is listed as
    // 1040. The experience rises by 5 a stage.
    const Stage stages[] = {
        {1, {1040, 1400, 2100, 2100, 2800}, 50}, {2, {1120, 1500, 2250, 2250, 3000}, 55},
        {3, {1200, 1600, 2400, 2400, 3200}, 60}, {4, {1340, 1800, 2700, 2700, 3600}, 65},
        {5, {1500, 2000, 3000, 3000, 4000}, 70}, {6, {1640, 2200, 3300, 3300, 4400}, 75},
        {7, {1860, 2500, 3750, 3750, 5000}, 80}, {8, {2100, 2800, 4200, 4200, 5600}, 85},
        {9, {2320, 3100, 4650, 4650, 6200}, 90}, {10, {2620, 3500, 5250, 5250, 7000}, 95},
    };
    // Coins depend on the difficulty alone, 2 x (difficulty + 1), and stay the same through all
    // ten stages.
    const int coins[5] = {2, 4, 6, 8, 10};
    for (const Stage& s : stages) {
        for (int difficulty = 0; difficulty < 5; ++difficulty) {
            SCOPED_TRACE(testing::Message() << "stage " << s.stage << " difficulty " << difficulty);
            auto mission = rescue(12, difficulty, s.stage);
            EXPECT_EQ(mission->getCashReward(), s.cash[difficulty]);
            EXPECT_EQ(mission->getMissionExp(), difficulty == 0 ? 2 * s.exp : s.exp);
            EXPECT_EQ(mission->getCoinReward(), coins[difficulty]);
        }
    }
}

TEST_F(MissionRewardTest, KillCashGrowsWithTheLevel) {
    struct Case {
        int level, difficulty, killCash;
    };
    // The pairs 1 and 2, 16 and 17, and 26 and 27 sit on both sides of a step of 2. A kill at
    // level 1 pays 32 = 2 x 16; difficulty 4 takes 7 x 16 / 10 = 11.2, cut to 11 and doubled to
    // 22.
    const Case cases[] = {
        {1, 1, 32},  {2, 1, 34},  {16, 1, 34}, {17, 0, 36},
        {26, 3, 36}, {27, 2, 38}, {40, 1, 40}, {40, 4, 28},  // a boss mission: 2 x (7 x 20 / 10), in integers
        {1, 4, 22},                                          // 2 x trunc(11.2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        EXPECT_EQ(rescue(c.level, c.difficulty, 1)->getKillCash(), c.killCash);
    }
}

TEST_F(MissionRewardTest, TargetsComeFromTheStage) {
    struct Case {
        int stage, level, kills, seconds;
    };
    // Stage 5 appears at levels 3 and 90 to show that the level changes neither target. From stage
    // 6 each stage adds 10 kills and 7 seconds, with the time capped at 180: stage 15 would come
    // to 120 + 9 x 7 = 183.
    const Case cases[] = {
        {1, 1, 25, 45},   {2, 10, 39, 60},  {3, 20, 55, 75},  {4, 30, 70, 90},    {5, 3, 75, 105},
        {5, 90, 75, 105}, {6, 40, 85, 120}, {7, 40, 95, 127}, {14, 40, 165, 176}, {15, 40, 175, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
        EXPECT_EQ(rescue(c.level, 1, c.stage)->getTargetKill(), c.kills);
        auto survive =
            engine::RefPtr<SurviveMission>::adopt(new SurviveMission(c.level, 1, 0, 0, 1, c.stage));
        EXPECT_EQ(survive->getLastTime(), c.seconds);
    }
}

TEST_F(MissionRewardTest, TheMissionTimeFollowsTheLevel) {
    // Each pair is a level and its seconds. Levels 10 and 11, 20 and 21, 25 and 26, 60 and 61
    // stand on both sides of a change, so a bound that is off by one fails here.
    const int levels[][2] = {{1, 45},  {10, 45}, {11, 60},  {20, 60},  {21, 65},
                             {25, 65}, {26, 70}, {60, 100}, {61, 105}, {71, 110}};
    for (const auto& c : levels)
        EXPECT_EQ(rescue(c[0], 1, 1)->getMissionTime(), c[1]) << "level " << c[0];
}

TEST_F(MissionRewardTest, ARescueIsWonByItsKillsAndShowsEachOne) {
    auto mission = rescue(1, 1, 1);
    startBattle(mission.get());
    // Read after the battle start, so that the difference below holds nothing but the kill cash.
    const int cash = Player::getCoins();
    // The target at stage 1 is 25 kills, so 24 leave the mission one short.
    kill(24);
    EXPECT_EQ(m_scene->count(SIG_MISSION_PROCESS), 24);
    EXPECT_FALSE(mission->isMissionCompleted());
    kill(1);
    EXPECT_TRUE(mission->isMissionCompleted());
    EXPECT_EQ(m_scene->count(SIG_NOTIFY_MISSION_COMPLETE), 1);
    // A kill after the win still counts and still pays 32, but must not announce the win again.
    kill(1);
    EXPECT_EQ(m_scene->count(SIG_NOTIFY_MISSION_COMPLETE), 1) << "won once";
    EXPECT_EQ(mission->getTotalKill(), 26);
    EXPECT_EQ(mission->getKillReward(), 26 * 32);
    EXPECT_EQ(Player::getCoins(), cash + 26 * 32) << "kill cash is paid during the fight";
    // Two experience points a kill: 26 x 2.
    EXPECT_EQ(mission->getKillExp(), 52);
}

TEST_F(MissionRewardTest, ASurviveIsWonByItsSecondsAndShowsEachOne) {
    auto mission = engine::RefPtr<SurviveMission>::adopt(new SurviveMission(1, 1, 0, 0, 1, 1));
    startBattle(mission.get());
    // Stage 1 asks for 45 seconds at 20 ticks each, 900 ticks in all. After 899 only 44 seconds
    // are full, and the single tick that follows completes the 45th and wins.
    tick(45 * 20 - 1);
    EXPECT_EQ(m_scene->count(SIG_MISSION_PROCESS), 44);
    EXPECT_EQ(mission->getProcessComplete(), 44);
    EXPECT_FALSE(mission->isMissionCompleted());
    tick(1);
    EXPECT_TRUE(mission->isMissionCompleted());
    EXPECT_EQ(m_scene->count(SIG_NOTIFY_MISSION_COMPLETE), 1);
    tick(40);
    EXPECT_EQ(m_scene->count(SIG_MISSION_PROCESS), 45) << "nothing moves after the win";
    EXPECT_EQ(mission->getProcessComplete(), 45);
}

TEST_F(MissionRewardTest, HeadshotsPayAtOnceAndFatalShotsAreCounted) {
    auto mission = rescue(1, 1, 1);
    startBattle(mission.get());
    const int cash = Player::getCoins();
    struct Shot {
        HIT_AREA area;
        bool fatal;
    };
    // The two counts overlap: shots 1 and 3 hit the head, shots 2 and 3 are fatal, so the third
    // adds to both. Each headshot pays 20, fatal or not.
    for (const Shot& s :
         {Shot{HA_HEAD, false}, Shot{HA_BODY, true}, Shot{HA_HEAD, true}, Shot{HA_METAL, false}}) {
        engine::RefPtr<ShotBullet> shot(ShotBullet::create());
        shot->setHitArea(s.area);
        shot->setFatal(s.fatal);
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_BULLET_HIT, shot.get());
    }
    // The payload is a terminal instead of a ShotBullet, so the mission has to check the type
    // before it reads a hit area; the counts below must stay at 2.
    SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_BULLET_HIT, m_scene.get());  // not a shot
    EXPECT_EQ(mission->getHeadShots(), 2);
    EXPECT_EQ(mission->getHeadShotReward(), 40);
    EXPECT_EQ(mission->getFatalShots(), 2);
    EXPECT_EQ(Player::getCoins(), cash + 40);

    mission->reset();
    EXPECT_EQ(mission->getHeadShots(), 0);
    EXPECT_EQ(mission->getFatalShots(), 0);
}

TEST_F(MissionRewardTest, ADeathMarksThePlayFailedUntilTheNextBattle) {
    auto mission = rescue(3, 1, 1);
    startBattle(mission.get());
    // Sent to all terminals, so the mission hears it as the current one, which startBattle made
    // it.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_NOTIFY_MISSION_FAIL);
    EXPECT_TRUE(mission->lastPlayFailed());
    mission->reset();
    EXPECT_FALSE(mission->lastPlayFailed());
}

// New missions take the next mission level and their type's next level and scene.
TEST_F(MissionRewardTest, ANewRescueOnAnEarlyLevelKeepsToTheOpenScenes) {
    struct Case {
        int area, storedScene, scene, nextScene;
    };
    // The scene that replaces 3 depends on the area, and the next scene follows the replacement,
    // not the stored value: in area 2, 3 becomes 4 and the next wraps to 0. The last two rows hold
    // open scenes, which are used as stored.
    const Case cases[] = {
        {0, 3, 0, 1}, {1, 3, 0, 1}, {2, 3, 4, 0}, {3, 3, 4, 5},  // scene 3 below level 11
        {0, 2, 2, 0}, {2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " scene " << c.storedScene);
        // Comes before the setInt calls because the map manager must already report the area when
        // the mission is built.
        openMap(c.area, 1, 1, 5);
        setInt(BaseMission::KEY_MISSION_TOTAL_LEVEL, 7);
        setInt(RescueMission::KEY_LEVEL, 4);
        setInt(RescueMission::KEY_SCENE_TYPE, c.storedScene);
        // Construction uses up the stored values: the mission keeps 7 and 4 while the store moves
        // on to 8 and 5. That is why every pass writes the keys again.
        auto mission = engine::RefPtr<RescueMission>::adopt(new RescueMission());
        EXPECT_EQ(mission->getMissionLevel(), 7);
        EXPECT_EQ(mission->getMissionTypeLevel(), 4);
        EXPECT_EQ(mission->getSceneType(), c.scene);
        EXPECT_EQ(m_java->intAt(BaseMission::KEY_MISSION_TOTAL_LEVEL), 8);
        EXPECT_EQ(m_java->intAt(RescueMission::KEY_LEVEL), 5);
        EXPECT_EQ(m_java->intAt(RescueMission::KEY_SCENE_TYPE), c.nextScene);
    }
}

TEST_F(MissionRewardTest, ANewSurviveRaisesItsTypeLevelOnceItsScenesComeRound) {
    struct Case {
        int storedScene, typeLevel, nextScene;
    };
    // Scene 1 leads to 2 and the type level stays at 4. Scene 2 is the last, so the next is 0 and
    // the level becomes 5. A rescue, by contrast, raised its level on each mission above.
    const Case cases[] = {{1, 4, 2}, {2, 5, 0}};  // area 0: scenes 0-2
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedScene);
        openMap(0, 1, 1, 5);
        setInt(SurviveMission::KEY_LEVEL, 4);
        setInt(SurviveMission::KEY_SCENE_TYPE, c.storedScene);
        auto mission = engine::RefPtr<SurviveMission>::adopt(new SurviveMission());
        EXPECT_EQ(mission->getMissionTypeLevel(), 4);
        EXPECT_EQ(mission->getSceneType(), c.storedScene);
        EXPECT_EQ(m_java->intAt(SurviveMission::KEY_LEVEL), c.typeLevel);
        EXPECT_EQ(m_java->intAt(SurviveMission::KEY_SCENE_TYPE), c.nextScene);
    }
}

TEST_F(MissionRewardTest, AboveLevelTenTheDifficultyMayRiseAndBringsTwoFogs) {
    openMap(0, 2, 11, 21);
    struct Case {
        int level;
        double draw;
        int difficulty, fog;
    };
    // The chance is (L - 11) x 0.4 / 10 + 0.2: 0.2 at level 11, 0.6 at 21.
    const Case cases[] = {
        {10, 0.0, 1, 0}, {11, 0.19, 2, 2}, {11, 0.21, 1, 0}, {21, 0.59, 2, 2}, {21, 0.61, 1, 0}};
    // The draws lie just below and just above the chance. At level 10 even a draw of 0, which
    // would pass at any positive chance, leaves difficulty 1, so the rule starts at 11.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draw);
        setInt(BaseMission::KEY_MISSION_TOTAL_LEVEL, c.level);
        // Each construction moves the stored scene on. Without this line a later pass could reach
        // scene 3, whose own fog would upset the expected number.
        setInt(RescueMission::KEY_SCENE_TYPE, 0);
        drawAlways(drawOf(c.draw));
        auto mission = engine::RefPtr<RescueMission>::adopt(new RescueMission());
        EXPECT_EQ(mission->getMissionDifficulty(), c.difficulty);
        EXPECT_EQ(mission->getFogNumber(), c.fog);
    }
    setInt(RescueMission::KEY_SCENE_TYPE, 3);
    setInt(BaseMission::KEY_MISSION_TOTAL_LEVEL, 12);
    // At level 12 the chance is 0.04 + 0.2 = 0.24, so 0.99 rules out a rise and the one fog left
    // comes from the scene.
    drawAlways(drawOf(0.99));
    EXPECT_EQ(engine::RefPtr<RescueMission>::adopt(new RescueMission())->getFogNumber(), 1)
        << "scene 3 has fog";
}

}  // namespace
