/*
 * Checks how a boss mission picks its boss and next scene, when it sends the boss in and what wins
 * the battle. Area, stored values and the random draw are set before a mission is built, and its
 * choices are then read back. The battle tests drive it by ticks, with a recording double on the
 * zombie driver's terminal, so each request can be examined by its payload: a wave zombie's is
 * null, the boss's is its view.
 */
#include <gtest/gtest.h>

#include "MissionTest.h"
#include "battle/BaseZombie.h"
#include "battle/BossMission.h"
#include "battle/ZombieDriver.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "frame/SignalDispatcher.h"

namespace {

class BossMissionTest : public MissionTest {
protected:
    // The zombie views the driver was sent (the mission's other requests carry none).
    int viewsSent() const {
        // Counts over everything heard since the test began, so a boss sent after a reset adds to
        // the one before it.
        int views = 0;
        for (const HeardSignal& h : m_driver->heard)
            if (h.signal == SIG_NEW_ZOMBIE && dynamic_cast<ZombieView*>(h.payload.get())) ++views;
        return views;
    }
};

engine::RefPtr<BossMission> boss(int level = 5) {
    return engine::RefPtr<BossMission>::adopt(new BossMission(level, 1, 0, 0, 1));
}

TEST_F(BossMissionTest, TheBossRaceFollowsTheAreaTheDrawAndTheBossesKilled) {
    struct Case {
        int area;
        double draw;
        int bossesKilled;
        ZombieRace race;
    };
    // Where only the kill count differs, it alone changes the race: in area 1 a draw of 0.4 gives
    // the shield boss at 0 and 6 kills but the hammer man at 5. In area 3 the counts 25 and 46
    // override the draw of 0.9, while 26 leaves it in force.
    const Case cases[] = {
        {0, 0.9, 0, ZR_SHIELD_BOSS},  {1, 0.6, 0, ZR_HAMMER_MAN},  {1, 0.4, 0, ZR_SHIELD_BOSS},
        {1, 0.4, 5, ZR_HAMMER_MAN},   {1, 0.4, 6, ZR_SHIELD_BOSS},  // exactly the fifth
        {2, 0.2, 0, ZR_SHIELD_BOSS},  {2, 0.5, 0, ZR_BIG_CROW},    {2, 0.7, 0, ZR_HAMMER_MAN},
        {3, 0.1, 0, ZR_HAMMER_MAN},   {3, 0.3, 0, ZR_BIG_CROW},    {3, 0.6, 0, ZR_MALE_GUN},
        {3, 0.9, 0, ZR_SHIELD_BOSS},  {3, 0.9, 25, ZR_MALE_GUN},   {3, 0.9, 46, ZR_MALE_GUN},
        {3, 0.9, 26, ZR_SHIELD_BOSS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "area " << c.area << " draw " << c.draw << " killed " << c.bossesKilled);
        openMap(c.area, 1, 1, 5);
        // The count is stored before Player::init and the draw is fixed before the mission is
        // built, so both are in place when the race is chosen.
        setInt(SaveKeys::BOSS_COUNT, c.bossesKilled);
        Player::init();
        drawAlways(drawOf(c.draw));
        auto mission = boss();
        EXPECT_EQ(mission->getBossRace(), c.race);
        // The loading screen presents the boss.
        ASSERT_NE(mission->getCurrentMissionZombie(), nullptr);
        EXPECT_EQ(mission->getCurrentMissionZombie()->getRace(), c.race);
        EXPECT_EQ(mission->getCurrentMissionZombie()->getType(), ZT_BOSS);
        EXPECT_EQ(mission->getZombieNewType(), 0);
    }
}

TEST_F(BossMissionTest, ANewBossMissionDrawsTheNextBossScene) {
    struct Case {
        int area;
        double draw;
        int nextScene;
    };
    // The expected scenes fit the draw times a number of scenes, cut to a whole: with three in
    // area 0, 0.5 x 3 = 1.5 gives 1 and 0.99 x 3 = 2.97 gives 2; with six in area 3, 5.94 gives 5.
    const Case cases[] = {{0, 0.0, 0}, {0, 0.5, 1}, {0, 0.99, 2}, {3, 0.99, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " draw " << c.draw);
        openMap(c.area, 1, 1, 5);
        // The stored level and scene are the ones this mission plays. Building it moves the store
        // on to level 3 and the drawn scene, so the draw shows only in the mission after it.
        setInt(BossMission::KEY_LEVEL, 2);
        setInt(BossMission::KEY_SCENE_TYPE, 1);
        drawAlways(drawOf(c.draw));
        auto mission = engine::RefPtr<BossMission>::adopt(new BossMission());
        EXPECT_EQ(mission->getSceneType(), ST_CEMETERY);
        EXPECT_EQ(mission->getMissionDifficulty(), 4);
        EXPECT_EQ(mission->getMissionTypeLevel(), 2);
        EXPECT_EQ(m_java->intAt(BossMission::KEY_LEVEL), 3);
        EXPECT_EQ(m_java->intAt(BossMission::KEY_SCENE_TYPE), c.nextScene);
    }
}

// The boss enters on the first tick beside the first wave; killing it wins while others live.
TEST_F(BossMissionTest, TheBossComesOnTheFirstTickAndItsDeathWinsWithOthersAlive) {
    // A growth rate of 0 keeps the level 5 boss at its base of 500 hit points, which makes the
    // progress figures below exact.
    JsonNode tuning = JsonNode::object();
    tuning["zombie_hp_base"] = JsonNode{{"shield_boss", 500}};
    tuning["zombie_hp_grow_scale"] = JsonNode::array({JsonNode{{"start", 1}, {"rate_scale", 0}}});
    BaseZombie::initHp(tuning, false);
    flatPace(30.f);
    auto mission = boss();
    GameData::setCurrentMission(mission.get());
    GameData::notifyStart();
    // The game's own driver is held for the pause check at the end, while the double takes over
    // the terminal and hears the mission's requests.
    const engine::RefPtr<ZombieDriver> driver = GameData::getZombieDriver();
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, m_driver.get());
    EXPECT_EQ(mission->getProcessTotal(), 0) << "no boss yet";
    EXPECT_EQ(mission->getProcessComplete(), 0);

    tick(1);
    ASSERT_EQ(m_driver->count(SIG_NEW_ZOMBIE), 2);
    EXPECT_EQ(m_driver->heard[0].payload, nullptr) << "a zombie of the wave";
    auto* view = dynamic_cast<ZombieView*>(m_driver->heard[1].payload.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZombie()->getRace(), ZR_SHIELD_BOSS);
    EXPECT_EQ(view->getZombie()->getType(), ZT_BOSS);
    EXPECT_EQ(mission->getProcessTotal(), 500);
    // 500 - 349.6 = 150.4 points of damage, reported as 150.
    view->getZombie()->setHp(349.6f);
    EXPECT_EQ(mission->getProcessComplete(), 150);
    tick(5);
    EXPECT_EQ(viewsSent(), 1) << "one boss";
    EXPECT_GT(m_driver->count(SIG_NEW_ZOMBIE), 2) << "the wave goes on";
    EXPECT_GT(mission->getAliveCount(), 0);

    // The signal carries the boss's own view, which is how this exit differs from any other
    // zombie's. The alive count checked just before shows that the win does not come from an empty
    // field.
    SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_ALL, SIG_ZOMBIE_GONE, view);
    EXPECT_TRUE(mission->isMissionCompleted());
    EXPECT_EQ(m_scene->count(SIG_NOTIFY_MISSION_COMPLETE), 1);
    EXPECT_TRUE(driver->isPaused()) << "the others stop while the boss falls";
    EXPECT_EQ(mission->getProcessTotal(), 0);
    // Taken after the win, so that a single further request during the next 20 ticks shows up.
    const int requests = m_driver->count(SIG_NEW_ZOMBIE);
    tick(20);
    EXPECT_EQ(m_driver->count(SIG_NEW_ZOMBIE), requests) << "no second boss, no zombie after the win";

    // The next battle brings the boss afresh.
    mission->reset();
    tick(1);
    EXPECT_EQ(viewsSent(), 2);
    GameData::clean();
}

TEST_F(BossMissionTest, OtherKillsDoNotWin) {
    auto mission = boss();
    startBattle(mission.get());
    tick(1);
    // Forty ordinary deaths, far more than one wave step, leave the mission open because the boss
    // is not among them.
    kill(40);
    EXPECT_FALSE(mission->isMissionCompleted());
    EXPECT_EQ(mission->getKillExp(), 40) << "one per kill in a boss mission";
}

}  // namespace
