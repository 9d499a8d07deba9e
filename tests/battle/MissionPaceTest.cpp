/*
 * Checks how many zombies a mission sends and when, by building rescue missions directly and
 * stepping their battle tick by tick. The pacing configuration has to be set before a mission is
 * built, since the constructor works out the pace from it. After startBattle each tick reports the
 * zombies asked for, while kill lowers the number alive, which decides when the waves around an
 * alert may go on. The chance rolls are forced to succeed or fail, so the expected sequences are
 * exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MissionTest.h"
#include "battle/RescueMission.h"
#include "battle/SurviveMission.h"
#include "data/GameData.h"

namespace {

using MissionPaceTest = MissionTest;

// A restored rescue mission (its constructor runs the reset that sets the pace); at stage 9 it
// needs 115 kills, more than these battles make.
engine::RefPtr<RescueMission> rescue(int level, int difficulty, int scene = 0) {
    return engine::RefPtr<RescueMission>::adopt(new RescueMission(level, 1, scene, 0, difficulty, 9));
}

TEST_F(MissionPaceTest, ZombiesPerMinuteFollowLevelDifficultyAndScene) {
    // v = 10 + L up to level 10, then 20 + 2 (L - 10).
    JsonNode config = JsonNode::object();
    config["num_per_min_base"] = 10;
    // Each rate counts for the levels from its start up to the next start: level 12 is 10 + 10 x 1
    // + 2 x 2 = 24.
    config["num_per_min_grow"] =
        JsonNode::array({JsonNode{{"start", 1}, {"rate", 1}}, JsonNode{{"start", 11}, {"rate", 2}}});
    // Indexed by difficulty: the 24 of level 12 becomes 24 x 0.8 = 19.2 at difficulty 0 and 24 x
    // 1.4 = 33.6 at difficulty 3.
    config["num_per_min_scale"] = JsonNode::array({0.8, 1.0, 1.2, 1.4, 1.0});
    BaseMission::initConfig(config, false);
    struct Case {
        int level, difficulty, scene;
        float perMinute;
    };
    const Case cases[] = {
        {5, 1, 0, 15.f},    {5, 1, 3, 14.25f},  // difficulty 1 on scene 3: x 0.95
        {5, 2, 3, 18.f},    {12, 0, 0, 19.2f},
        {12, 3, 0, 33.6f},  {20, 4, 0, 11.f},  // a boss below level 26: 0.4 x 40 - 5
        {30, 4, 0, 22.f},                      // and from 26: 0.25 x 60 + 7
        {100, 3, 0, 180.f},                    // 280 capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        EXPECT_FLOAT_EQ(rescue(c.level, c.difficulty, c.scene)->getPerMinute(), c.perMinute);
    }
}

TEST_F(MissionPaceTest, WaveSizesRoundHalvesUpAndAlertWavesHoldElevenOrMore) {
    JsonNode config = JsonNode::object();
    config["num_per_min_base"] = 75;
    // Rate 0 keeps the pace at 75 for every level, so the sizes below differ only by row, alert
    // factor and table.
    config["num_per_min_grow"] = JsonNode::array({JsonNode{{"start", 1}, {"rate", 0}}});
    config["num_per_min_scale"] = JsonNode::array({1, 1, 1, 1, 1});
    // The ranges are tried in order and the first that holds the level wins. The last one also
    // covers levels 5 and 15, and its factor of 9 would show at once if it were used.
    config["num_alert_factor"] = JsonNode::array({JsonNode{{"start", 1}, {"end", 10}, {"factor", 1.5}},
                                                  JsonNode{{"start", 11}, {"end", 20}, {"factor", 0.5}},
                                                  JsonNode{{"start", 1}, {"end", 20}, {"factor", 9}}});
    BaseMission::initConfig(config, false);
    struct Case {
        int level, row, zombies;
    };
    const Case cases[] = {
        {5, 0, 7},     // 57 x 75 / 600 = 7.125
        {5, 3, 10},    // 9.5 rounds up
        {5, 2, 20},    // alert: 13.125 -> 13, x 1.5 = 19.5 -> 20 (the first range only)
        {5, 6, 14},    // 9 x 1.5 = 13.5 -> 14
        {15, 2, 11},   // 13 x 0.5 = 6.5 -> 7, at least 11
        {30, 2, 13},   // no range: 13
        {30, 6, 11},   // 9, at least 11
        {100, 2, 14},  // the later table: 115 x 75 / 600 = 14.375
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " row " << c.row);
        auto mission = rescue(c.level, 1);
        // A new mission stands on row 0, so row 3 is reached by three changes.
        for (int i = 0; i < c.row; ++i)
            mission->nextWave();
        EXPECT_EQ(mission->getWaveIndex(), c.row);
        EXPECT_EQ(mission->getWaveNumber(), c.zombies);
    }
}

// The waves at 30 a minute: 3, 3, alert 11 (5 below the minimum), 4, 5, 6, alert 11.
TEST_F(MissionPaceTest, WhenEveryChanceHitsAZombieComesEachTickAndAlertWavesWaitForAClearField) {
    // At 30 a minute row 0 gives 57 x 30 / 600 = 2.85, so 3 zombies, and row 2 gives 105 x 30 /
    // 600 = 5.25, so 5, raised to the alert minimum of 11.
    flatPace(30.f);
    auto mission = rescue(1, 1);
    startBattle(mission.get());
    hitsSucceed();

    EXPECT_EQ(tick(4), (std::vector<int>{1, 1, 1, 0})) << "the wave is sent, then the next begins";
    EXPECT_EQ(mission->getWaveIndex(), 1);
    EXPECT_EQ(tick(5), (std::vector<int>{1, 1, 1, 0, 0})) << "before an alert wave: waits while any is alive";
    EXPECT_EQ(mission->getWaveIndex(), 1);
    EXPECT_EQ(m_scene->count(SIG_ALERT), 0);
    // The three zombies of row 0 and the three of row 1 are all still alive; the alert row starts
    // only when none is.
    kill(6);
    EXPECT_EQ(tick(1), std::vector<int>{0});
    EXPECT_EQ(mission->getWaveIndex(), 2);
    EXPECT_EQ(m_scene->count(SIG_ALERT), 1) << "with the change to the alert row";

    EXPECT_EQ(tick(11), std::vector<int>(11, 1));
    EXPECT_EQ(tick(3), std::vector<int>(3, 0)) << "the alert wave waits until its zombies are gone";
    EXPECT_EQ(mission->getWaveIndex(), 2);
    kill(11);
    tick(1);
    EXPECT_EQ(mission->getWaveIndex(), 3);
    EXPECT_EQ(m_scene->count(SIG_ALERT), 1);

    // Rows 3 to 5, then the second alert row and the wrap to row 0.
    EXPECT_EQ(tick(4 + 1 + 5 + 1 + 6), (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}));
    // Rows 3 to 5 sent 4 + 5 + 6 = 15. Row 5 stands before the second alert row, so it waits for
    // them all.
    kill(15);
    tick(1);
    EXPECT_EQ(mission->getWaveIndex(), 6);
    EXPECT_EQ(m_scene->count(SIG_ALERT), 2);
    tick(11);
    kill(11);
    EXPECT_FLOAT_EQ(mission->getPerMinute(), 30.f);
    // The wrap from row 6 to row 0 raises the pace to 30 x 1.1 = 33. Row 0 is no alert row, so the
    // alert count stays at 2.
    tick(1);
    EXPECT_EQ(mission->getWaveIndex(), 0);
    EXPECT_FLOAT_EQ(mission->getPerMinute(), 33.f) << "a full cycle: x 1.1";
    EXPECT_EQ(m_scene->count(SIG_ALERT), 2);
}

// Every tick with zombies still to send is a spawn step, also when it asks for none; the idle
// half second counts from the last one.
TEST_F(MissionPaceTest, WhenNoChanceHitsTheFirstTickTheWaveEndsAndAnIdleHalfSecondSendZombies) {
    flatPace(30.f);
    auto mission = rescue(1, 1);
    startBattle(mission.get());
    hitsFail();

    EXPECT_EQ(tick(1), std::vector<int>{1}) << "the first tick always sends one";
    // The 8 seconds of the row take 160 ticks, so a tick is a twentieth of a second. One of the
    // three zombies is already out, which leaves two for the end.
    EXPECT_EQ(tick(159), std::vector<int>(159, 0));
    EXPECT_EQ(tick(1), std::vector<int>{2}) << "the row's 8 seconds are over: the rest at once";
    EXPECT_EQ(tick(1), std::vector<int>{0});
    EXPECT_EQ(mission->getWaveIndex(), 1);
    // One empty tick fewer than above, because the tick that changed the row sent nothing either.
    EXPECT_EQ(tick(158), std::vector<int>(158, 0));
    EXPECT_EQ(tick(1), std::vector<int>{3});
    EXPECT_EQ(tick(10), std::vector<int>(10, 0)) << "waits before the alert row";
    EXPECT_EQ(mission->getWaveIndex(), 1);
    kill(6);
    EXPECT_EQ(tick(1), std::vector<int>{0});
    EXPECT_EQ(m_scene->count(SIG_ALERT), 1);
    // The ten waiting ticks and the change had nothing to send, so the last spawn step is over
    // half a second old and one zombie comes at once. That is itself a spawn step, so the next
    // tick sends none.
    EXPECT_EQ(tick(2), (std::vector<int>{1, 0})) << "none alive and no spawn step for half a second";
}

TEST_F(MissionPaceTest, AnEmptyFirstWavePassesOnTheFirstTickWithoutAZombie) {
    auto mission = rescue(1, 1);  // no pacing configuration: 0 a minute
    startBattle(mission.get());
    hitsSucceed();
    EXPECT_EQ(tick(1), std::vector<int>{0});
    // Row 1 is empty too and stands before the alert row, but with nobody alive it passes without
    // a kill.
    EXPECT_EQ(mission->getWaveIndex(), 1);
    EXPECT_EQ(tick(1), std::vector<int>{0});
    EXPECT_EQ(mission->getWaveIndex(), 2);
    EXPECT_EQ(tick(1), std::vector<int>{1}) << "an alert row holds 11 even so";
}

TEST_F(MissionPaceTest, InAVsBattleEveryWaveChangeRaisesThePaceAndThePrototypesHitPoints) {
    flatPace(30.f);
    GameData::setBattleGame(true);
    auto mission = rescue(2, 1);  // two prototypes, 50 entries each
    const auto& prototypes = mission->getZombiePrototypes();
    ASSERT_EQ(prototypes.size(), 100u);
    // The first and last entries belong to the two different prototypes. Each fills 50 entries, so
    // raising the hit points per entry would multiply them 50 times per change.
    for (const auto& prototype : {prototypes.front(), prototypes.back()}) {
        prototype->setTotalHp(100.f);
        prototype->setHp(80.f);
    }
    startBattle(mission.get());
    EXPECT_FLOAT_EQ(mission->getPerMinute(), 30.f) << "the first wave is no change";
    mission->nextWave();
    mission->nextWave();
    // Two changes compound: 30 becomes 30.9 and then 31.827, and total hit points go from 100 to
    // 103 to 106.09.
    EXPECT_FLOAT_EQ(mission->getPerMinute(), 30.f * 1.03f * 1.03f);
    EXPECT_FLOAT_EQ(prototypes.front()->getTotalHp(), 100.f * 1.03f * 1.03f)
        << "each distinct prototype once";
    EXPECT_FLOAT_EQ(prototypes.back()->getHp(), 80.f * 1.03f * 1.03f);

    GameData::setBattleGame(false);
    // This goes from row 2 to row 3, which is no wrap, so the pace stays as it was.
    mission->nextWave();
    EXPECT_FLOAT_EQ(mission->getPerMinute(), 30.f * 1.03f * 1.03f) << "outside VS only the wrap counts";
}

}  // namespace
