/*
 * Checks the driver that turns spawn requests into live zombies, ticks the mission, and hands
 * shots, grenades and bombs to the zombies they reach. Requests and shots arrive as signals at
 * TERM_ZOMBIE_DRIVER; new views, misses and boss changes go on to the battle scene, which m_game
 * records along with the signals it hears. Pause and guide mode are separate states that both hold
 * zombies still. Signals are handled during the send, so results can be read straight after it,
 * while ticks, movement and update handlers need frames.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/AreaDataBits.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieDriver.h"
#include "data/GameData.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"

namespace {

// Counts its calls and ignores the time step, so a test can compare the count with the number of
// frames run.
class CountingHandler : public engine::Ref {
public:
    void update(float) override { ++updates; }
    int updates = 0;
};

class ZombieDriverTest : public BattleTest {
protected:
    // The shot is returned so that a test can read it after firing: the driver changes its damage
    // and its piercing, fatal and used marks in place.
    ShotBullet* shotAt(const engine::Vec2& point, float damage = 10.f, bool piercing = false) {
        ShotBullet* shot = ShotBullet::create();
        shot->setPoint(point);
        shot->setBaseDmg(damage);
        shot->setPiercing(piercing);
        return shot;
    }
    void fire(ShotBullet* shot) { SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET, shot); }
    // Views of the race lined up behind one another at one x, front first.
    std::vector<ZombieView*> column(std::initializer_list<float> depths) {
        std::vector<ZombieView*> views;
        // Views are admitted in the order given and not sorted, so callers must list the depths
        // from front to back.
        for (float depth : depths)
            views.push_back(admit(zombie(ZR_NURSE), depth));
        return views;
    }
};

TEST_F(ZombieDriverTest, OneTickAtMostPerFrameOnTheTwentiethsOfASecond) {
    const struct {
        float dt;
        int ticks;
    } frames[] = {{0.3f, 1}, {0.05f, 2}, {0.049f, 2}, {0.002f, 3}, {0.01f, 3}, {0.04f, 4}};
    // The elapsed time runs 0.3, 0.35, 0.399, 0.401, 0.411, 0.451. The first long frame gives one
    // tick, not six; later a tick comes when a multiple of 0.05 is reached, so 0.399 gives none
    // and 0.401 gives the third.
    for (const auto& f : frames) {
        frame(f.dt);
        EXPECT_EQ(m_mission->ticks, f.ticks) << "after a frame of " << f.dt;
    }
}

TEST_F(ZombieDriverTest, APauseStopsZombiesAndClockButAVsBattleKeepsTicking) {
    ZombieView* view = admit(zombie(ZR_NURSE), 30.f);
    frames(3);
    const int ticks = m_mission->ticks;
    const float depth = view->getZDistance();
    const float elapsed = m_driver->getElapsed();
    m_driver->pause();
    // A second pause changes nothing: pauses are not counted, and the single resume below is
    // enough to wake the zombies.
    m_driver->pause();
    frames(30);
    EXPECT_EQ(m_mission->ticks, ticks) << "no tick while paused in a mission";
    EXPECT_FLOAT_EQ(m_driver->getElapsed(), elapsed) << "paused time does not count";
    EXPECT_FLOAT_EQ(view->getZDistance(), depth);
    m_driver->resume();
    frames(30);
    EXPECT_LT(view->getZDistance(), depth);

    GameData::setBattleGame(true);
    m_driver->pause();
    // Depth is read again after the pause because the zombie walked on during the resumed frames.
    const float vsDepth = view->getZDistance();
    frames(30);
    EXPECT_GE(m_mission->ticks, ticks + 9) << "a VS battle ticks on while paused";
    EXPECT_FLOAT_EQ(view->getZDistance(), vsDepth) << "but its zombies stand still";
}

TEST_F(ZombieDriverTest, TheUpdateHandlerRunsEveryFrameWhateverThePause) {
    auto handler = engine::RefPtr<CountingHandler>::adopt(new CountingHandler());
    m_driver->registerUpdateHandler(handler.get());
    frames(2);
    m_driver->pause();
    frames(2);
    // Guide mode is entered during the pause and outlasts the resume, so the last two counted
    // frames run under it: 2 + 2 + 2 = 6 updates over running, paused and guided frames.
    m_driver->enableGuide();
    m_driver->resume();
    frames(2);
    EXPECT_EQ(handler->updates, 6);
    m_driver->unregisterUpdateHandler();
    frames(2);
    EXPECT_EQ(handler->updates, 6);
}

TEST_F(ZombieDriverTest, GuideModeFreezesZombiesUntilItEnds) {
    ZombieView* view = admit(zombie(ZR_NURSE), 30.f);
    frames(2);
    m_driver->enableGuide();
    m_driver->resume();
    const float depth = view->getZDistance();
    frames(10);
    EXPECT_FLOAT_EQ(view->getZDistance(), depth) << "resume does not wake zombies in guide mode";
    // Leaving guide mode must not undo a pause made meanwhile: the zombie moves again only after
    // the resume that follows.
    m_driver->pause();
    m_driver->disableGuide();
    EXPECT_TRUE(m_driver->isPaused()) << "the pause stays, though the zombies' pictures run again";
    m_driver->resume();
    frames(30);
    EXPECT_LT(view->getZDistance(), depth);
}

TEST_F(ZombieDriverTest, PrototypesComeOnceInOrderThenByTheirShare) {
    // The second argument is the prototype's share in the random list, 3 against 2. It has no
    // effect on the first round, in which each prototype is used once in push order.
    BaseZombie* a = m_mission->push(zombie(ZR_NURSE), 3);
    BaseZombie* b = m_mission->push(zombie(ZR_COOL_BOY), 2);
    auto report = engine::RefPtr<RecordingTerminal>::adopt(new RecordingTerminal());
    SignalDispatcher::registerTerminal(TERM_REPORT_DRIVER, report.get());
    const auto request = [&] { SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE); };

    request();
    request();
    ASSERT_EQ(m_game->count(SIG_NEW_ZOMBIE), 2);
    auto viewOf = [&](int i) {
        return dynamic_cast<ZombieView*>(m_game->heard[static_cast<std::size_t>(i)].payload.get());
    };
    EXPECT_EQ(viewOf(0)->getZombie()->getRace(), ZR_NURSE);
    EXPECT_EQ(viewOf(1)->getZombie()->getRace(), ZR_COOL_BOY);
    // Spawning works on a copy, so hit points lost by one zombie never touch the prototype. The
    // random seed is carried over, but the order number is given to the copy alone.
    EXPECT_NE(viewOf(0)->getZombie(), a) << "a copy of the prototype";
    EXPECT_EQ(viewOf(0)->getZombie()->getRandomSeed(), a->getRandomSeed());
    EXPECT_EQ(viewOf(0)->getZombie()->getOrderIndex(), 1) << "mission zombies are numbered from 1";
    EXPECT_EQ(viewOf(1)->getZombie()->getOrderIndex(), 2);
    EXPECT_EQ(a->getOrderIndex(), -1) << "the prototype keeps its number";
    EXPECT_EQ(m_mission->getZombieCount(), 2);
    ASSERT_EQ(report->count(SIG_NEW_ZOMBIE), 2);
    EXPECT_EQ(report->heard[0].payload.get(), viewOf(0)->getZombie()) << "the replayer gets the zombie";

    int nurses = 0;
    const int picks = 300;
    for (int i = 0; i < picks; ++i) {
        request();
        const auto* view = dynamic_cast<ZombieView*>(m_game->heard.back().payload.get());
        if (view->getZombie()->getRace() == ZR_NURSE) ++nurses;
    }
    // Three of five entries are nurses, so about 180 of 300 picks are expected. The limits of 150
    // and 210 leave a margin of 30 for chance while still ruling out an even split on average.
    EXPECT_GT(nurses, picks * 5 / 10) << "A stands three times in the list, B twice";
    EXPECT_LT(nurses, picks * 7 / 10);
    (void)b;
}

TEST_F(ZombieDriverTest, ARequestWithoutPrototypesIsRefused) {
    // No prototype was pushed in this test, so there is nothing to copy: the driver logs the
    // refusal and neither announces a view nor adds to the live set.
    SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE);
    EXPECT_EQ(m_game->count(SIG_NEW_ZOMBIE), 0);
    EXPECT_EQ(m_driver->getLiveCount(), 0u);
    EXPECT_TRUE(logged("new zombie refused"));
}

TEST_F(ZombieDriverTest, TheFrontMostZombieUnderThePointTakesTheShot) {
    // The back one arrives last, so a walk over the children as they stand would reach it first.
    ZombieView* front = admit(zombie(ZR_NURSE), 10.f);
    ZombieView* back = admit(zombie(ZR_NURSE), 11.f);
    frame();
    engine::Vec2 point;
    ASSERT_TRUE(partPoint(front, AREA_DATA_BODY, point));
    // Both views must lie under the point, or the back one would be spared simply because the shot
    // missed it.
    ASSERT_TRUE(back->contains(point)) << "both under the point";
    fire(shotAt(point));
    EXPECT_FLOAT_EQ(front->getZombie()->getHp(), 90.f);
    EXPECT_FLOAT_EQ(back->getZombie()->getHp(), 100.f);
}

TEST_F(ZombieDriverTest, APiercingShotLosesAFifthPerZombieAndAnInvincibleOneStopsIt) {
    for (bool invincibleMiddle : {false, true}) {
        SCOPED_TRACE(invincibleMiddle);
        std::vector<ZombieView*> views = column({10.f, 11.f, 12.f});
        // Set on the zombie before the shot, so the second round differs from the first only in
        // the middle target.
        if (invincibleMiddle) views[1]->getZombie()->setInvincible(true);
        frame();
        engine::Vec2 point;
        ASSERT_TRUE(partPoint(views[0], AREA_DATA_BODY, point));
        // The depths are only one apart, so the outlines nearly coincide; this confirms that one
        // point really crosses all three.
        for (ZombieView* view : views)
            ASSERT_TRUE(view->contains(point));
        ShotBullet* shot = shotAt(point, 10.f, true);
        fire(shot);
        EXPECT_FLOAT_EQ(views[0]->getZombie()->getHp(), 90.f);
        if (!invincibleMiddle) {
            EXPECT_FLOAT_EQ(views[1]->getZombie()->getHp(), 92.f);
            EXPECT_FLOAT_EQ(views[2]->getZombie()->getHp(), 93.6f);
            // The damage is 10, then 8, then 6.4, leaving 90, 92 and 93.6. The cut also follows
            // the last hit, so the shot ends at 5.12.
            EXPECT_FLOAT_EQ(shot->getBaseDmg(), 10.f * 0.8f * 0.8f * 0.8f);
            EXPECT_TRUE(shot->isUsed());
        } else {
            // The invincible zombie still loses 8 / 8 = 1 point. It also clears the piercing mark,
            // which is why the third zombie keeps its full 100.
            EXPECT_FLOAT_EQ(views[1]->getZombie()->getHp(), 99.f) << "an eighth of 8";
            EXPECT_FLOAT_EQ(views[2]->getZombie()->getHp(), 100.f);
            EXPECT_FALSE(shot->isPiercing());
        }
        EXPECT_EQ(m_game->count(SIG_BULLET), 0) << "a hit is no miss";
        for (ZombieView* view : views)
            view->kill();
        // Gives the killed views time to fade and leave before the next round puts three more at
        // the same depths.
        frames(200);
    }
}

TEST_F(ZombieDriverTest, AMissGoesToTheBattleSceneWithoutItsFatalFlag) {
    ShotBullet* early = shotAt(engine::Vec2(500.f, 300.f));
    early->setFatal(true);
    // The miss path has to work with no zombie present as well as with one that the point fails to
    // reach, as in the second half.
    fire(early);
    ASSERT_EQ(m_game->count(SIG_BULLET), 1) << "before any zombie was placed";
    EXPECT_FALSE(early->isFatal());

    admit(zombie(ZR_NURSE), 10.f);
    frame();
    ShotBullet* wide = shotAt(engine::Vec2(5.f, 600.f));
    wide->setFatal(true);
    fire(wide);
    ASSERT_EQ(m_game->count(SIG_BULLET), 2);
    EXPECT_EQ(m_game->heard.back().payload.get(), wide);
    EXPECT_EQ(m_game->heard.back().from, TERM_ZOMBIE_DRIVER);
    EXPECT_FALSE(wide->isFatal());
}

TEST_F(ZombieDriverTest, AnImpactSoundFollowsTheMaterialTheSceneReports) {
    const struct {
        HIT_AREA area;
        SoundID sound;
    } cases[] = {
        {HA_WOOD, SND_HIT_WOOD}, {HA_METAL, SND_HIT_METAL}, {HA_GROUND, SND_HIT_GROUND}, {HA_NULL, SND_NONE}};
    for (const auto& c : cases) {
        // The scene's answer comes back through the payload: it writes the material into the same
        // shot while the signal is being handled, and the driver picks the sound from it once the
        // send returns.
        m_game->answer = [&c](TERMINAL, SIGNAL signal, engine::Ref* payload) {
            if (signal == SIG_BULLET) static_cast<ShotBullet*>(payload)->setHitArea(c.area);
        };
        m_audio->clearCalls();
        fire(shotAt(engine::Vec2(5.f, 5.f)));
        const auto played = effectsPlayed();
        if (c.sound == SND_NONE) {
            EXPECT_TRUE(played.empty()) << "sky: no sound";
        } else {
            ASSERT_EQ(played.size(), 1u) << c.area;
            EXPECT_EQ(played[0], SoundPlayer::SOUND_FILES[c.sound]);
        }
    }
}

TEST_F(ZombieDriverTest, AGrenadeSparesBossesLastPointAndGiftBoxes) {
    ZombieView* boss = admit(zombie(ZR_HAMMER_MAN, ZT_BOSS), 20.f);
    ZombieView* walker = admit(zombie(ZR_NURSE), 30.f);
    ZombieView* box = admit(zombie(ZR_OBJECT_BOX), 25.f);
    ZombieView* brick = admit(zombie(ZR_OBJECT_BRICK), 10.f);
    // The invincible mark is cleared first because it would block the grenade altogether, as the
    // last step of this test shows.
    boss->getZombie()->setInvincible(false);
    boss->getZombie()->setHp(10.f);  // a tenth left
    m_game->heard.clear();
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
    // 15 % of 100 is 15, more than the 10 points left, so the result is held at 1 instead of
    // falling to -5.
    EXPECT_FLOAT_EQ(boss->getZombie()->getHp(), 1.f) << "a grenade never kills a boss";
    EXPECT_EQ(m_game->count(SIG_MISSION_PROCESS), 1) << "the boss bar is redrawn";
    EXPECT_TRUE(walker->isDead());
    EXPECT_TRUE(brick->isDead()) << "a brick in flight";
    // Not every object is spared: the brick in flight is destroyed, while the gift box stays live.
    EXPECT_FALSE(box->isDead());
    EXPECT_TRUE(m_driver->isLive(boss));
    EXPECT_TRUE(m_driver->isLive(box));
    EXPECT_FALSE(m_driver->isLive(walker));

    boss->getZombie()->setHp(100.f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
    EXPECT_FLOAT_EQ(boss->getZombie()->getHp(), 85.f) << "15 % of the total";
    boss->getZombie()->setHp(0.5f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
    // Raising the result to 1 unconditionally would heal this boss by half a point; the floor may
    // only limit a loss.
    EXPECT_FLOAT_EQ(boss->getZombie()->getHp(), 0.5f) << "below one point a grenade neither kills nor heals";
    boss->getZombie()->setInvincible(true);
    boss->getZombie()->setHp(100.f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
    EXPECT_FLOAT_EQ(boss->getZombie()->getHp(), 100.f) << "an invincible boss takes nothing";
}

TEST_F(ZombieDriverTest, ABombKillsWithinItsDepthRangeAndShortOfItsWidth) {
    // Points are handed out in the order of the calls below, so the third zombie stands at 599 and
    // the fourth at 600; keep both lists in step.
    m_game->spawnPoints = {{500.f, 450.f}, {500.f, 450.f}, {599.f, 450.f},
                           {600.f, 450.f}, {500.f, 450.f}, {500.f, 450.f}};
    ZombieView* deepEdge = admit(zombie(ZR_NURSE), 45.f);
    ZombieView* beyond = admit(zombie(ZR_NURSE), 45.5f);
    ZombieView* sideEdge = admit(zombie(ZR_NURSE), 30.f);
    ZombieView* sideBeyond = admit(zombie(ZR_NURSE), 30.f);
    ZombieView* boss = admit(zombie(ZR_SHIELD_BOSS, ZT_BOSS), 30.f);
    ZombieView* shallowEdge = admit(zombie(ZR_NURSE), 15.f);
    // The centre is depth 30 and x 500. Depth reaches 15 either way with both ends included, so 15
    // and 45 die and 45.5 lives. The width of 100 is exclusive: 99 aside dies, 100 does not. The
    // boss survives at the very centre.
    m_driver->onBomb(30.f, 15.f, 500.f, 100.f);
    EXPECT_TRUE(deepEdge->isDead()) << "15 deeper";
    EXPECT_TRUE(shallowEdge->isDead()) << "15 shallower";
    EXPECT_FALSE(beyond->isDead());
    EXPECT_TRUE(sideEdge->isDead()) << "99 aside";
    EXPECT_FALSE(sideBeyond->isDead()) << "100 aside is out of reach";
    EXPECT_FALSE(boss->isDead());
}

TEST_F(ZombieDriverTest, AGoneZombieLeavesTheLiveSetAndIsAnnouncedToAll) {
    ZombieView* view = admit(zombie(ZR_NURSE), 20.f);
    ZombieView* brick = admit(zombie(ZR_OBJECT_BRICK), 20.f);
    frame();
    EXPECT_EQ(m_driver->getLiveCount(), 2u);
    m_game->heard.clear();
    // Taken before the kill, so the check can show that exactly one reference, the live set's, is
    // released while the dead view still exists.
    const unsigned references = view->getReferenceCount();
    view->kill();
    m_game->heard.clear();
    EXPECT_FALSE(m_driver->isLive(view));
    EXPECT_EQ(view->getReferenceCount(), references - 1) << "the set's reference is dropped";
    EXPECT_EQ(m_mission->gone, 1) << "broadcast to the mission";
    EXPECT_EQ(view->getZOrder(), 0) << "behind the living";
    brick->kill();
    EXPECT_FALSE(m_driver->isLive(brick));
    EXPECT_EQ(m_mission->gone, 1) << "objects are not announced";
    // The payload is a bare zombie, whereas the driver expects a view for this signal; the gone
    // count must stay at 1.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_ZOMBIE_GONE, zombie(ZR_NURSE));
    EXPECT_EQ(m_mission->gone, 1) << "a payload of another type is ignored";
}

}  // namespace
