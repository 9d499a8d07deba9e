// A battle's zombies from the first spawn to the last exit, with the battle scene, the mission and
// the gun played by small doubles.
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/AreaDataBits.h"
#include "battle/Shooter.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieDriver.h"
#include "data/GameData.h"
#include "frame/SignalDispatcher.h"

namespace {

using BattleWorldTest = BattleTest;

std::vector<ZombieView*> zombiesIn(engine::Node* world) {
    std::vector<ZombieView*> views;
    for (engine::Node* child : world->getChildren())
        if (auto* view = dynamic_cast<ZombieView*>(child)) views.push_back(view);
    return views;
}

TEST_F(BattleWorldTest, ZombiesWalkInAttackAreShotFadeAndLeave) {
    m_mission->push(zombie(ZR_NURSE), 2);
    m_mission->push(zombie(ZR_COOL_BOY));
    m_mission->push(zombie(ZR_PIT_DOG));
    m_game->spawnPoints = {{260.f, 450.f}, {420.f, 450.f}, {580.f, 450.f},
                           {740.f, 450.f}, {340.f, 450.f}, {660.f, 450.f}};
    constexpr int WANTED = 6;
    m_mission->onTick = [](int tick) {
        if (tick % 10 == 0 && tick / 10 <= WANTED)
            SignalDispatcher::send(TERM_MISSION, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE);
    };
    m_shooter->setHp(60.f);

    // The gun: now and then a shot at the head of every other zombie still coming.
    int shots = 0;
    float nextShot = 1.f;
    float clock = 0.f;
    float deepest = 0.f;
    bool attackedWhileAlive = false;
    const auto fireAtHalf = [&] {
        for (ZombieView* view : zombiesIn(m_world)) {
            if (!m_driver->isLive(view) || view->getZombie()->getOrderIndex() % 2 != 0) continue;
            engine::Vec2 head;
            if (!partPoint(view, AREA_DATA_HEAD, head)) continue;
            ShotBullet* shot = ShotBullet::create();
            shot->setPoint(head);
            shot->setBaseDmg(40.f);
            SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET, shot);
            ++shots;
        }
    };
    ASSERT_TRUE(runUntil(
        [&] {
            clock += DT;
            for (ZombieView* view : zombiesIn(m_world))
                deepest = std::max(deepest, view->getZDistance());
            if (clock >= nextShot) {
                fireAtHalf();
                nextShot += 0.5f;
            }
            attackedWhileAlive |= m_game->count(SIG_ZOMBIE_ATTACK) > 0 && !m_shooter->isDead();
            return m_shooter->isDead() && m_mission->gone >= WANTED / 2;
        },
        40.f));
    EXPECT_EQ(m_mission->getZombieCount(), WANTED) << "every request came";
    EXPECT_FLOAT_EQ(deepest, 60.f) << "they came from the horizon";
    EXPECT_GT(shots, 0);
    EXPECT_TRUE(attackedWhileAlive) << "the unshot ones reached the player";
    EXPECT_EQ(m_game->count(SIG_NOTIFY_MISSION_FAIL), 1) << "the player dies once";
    EXPECT_GE(m_game->count(SIG_BULLET_HIT), WANTED / 2);
    const int attacks = m_game->count(SIG_ZOMBIE_ATTACK);

    // The rest go with a grenade; the dead fade and leave the world.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
    EXPECT_EQ(m_driver->getLiveCount(), 0u);
    EXPECT_EQ(m_mission->gone, WANTED);
    ASSERT_TRUE(runUntil([&] { return zombiesIn(m_world).empty(); }, 5.f));
    EXPECT_EQ(m_game->count(SIG_ZOMBIE_ATTACK), attacks) << "no attack after the player's death";

    // Leaving the battle lets everything go (the sanitizers check nothing is left).
    m_game->heard.clear();
    GameData::clean();
    m_world->removeFromParent();
    frames(2);
}

}  // namespace
