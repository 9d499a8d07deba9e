/*
 * Sends zombie attacks to the player's shooter and checks how damage is split between armour and
 * hit points, and which signals follow. An attack travels through SignalDispatcher to TERM_SHOOTER
 * as a zombie carrying the strength, while a recording terminal registered as TERM_REPORT hears
 * the result. Armour is static state in Player and hit points belong to m_shooter, so a test sets
 * both before attacking.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/Shooter.h"
#include "data/Player.h"
#include "frame/SignalDispatcher.h"

namespace {

class ShooterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Player::setLevel(Player::ARMOR_UNLOCK_LEVEL);
        m_listener = engine::RefPtr<RecordingTerminal>::adopt(new RecordingTerminal());
        SignalDispatcher::registerTerminal(TERM_REPORT, m_listener.get());
    }
    void attack(float strength) {
        BaseZombie* z = zombie(ZR_NURSE);
        z->setAttack(strength);
        SignalDispatcher::send(TERM_SYSTEM, TERM_SHOOTER, SIG_ZOMBIE_ATTACK, z);
    }
    engine::RefPtr<RecordingTerminal> m_listener;
};

TEST_F(ShooterTest, TheArmourTakesAttacksFirstAndKeepsWholePoints) {
    // Worked cases: 10 armour less 2.5 is 7.5, kept as 7, and no hit point is lost; 3 armour takes
    // 3 of 10, and the other 7 bring 100 hit points down to 93.
    const struct {
        int armour;
        float attack;
        int armourLeft;
        float hpLeft;
    } cases[] = {
        {10, 2.5f, 7, 100.f},
        {3, 10.f, 0, 93.f},
        {0, 10.f, 0, 90.f},
    };
    for (const auto& c : cases) {
        m_shooter->setHp(100.f);
        Player::setArmor(c.armour);
        m_listener->heard.clear();
        attack(c.attack);
        EXPECT_EQ(Player::getArmor(), c.armourLeft) << c.armour << " / " << c.attack;
        EXPECT_FLOAT_EQ(m_shooter->getHp(), c.hpLeft) << c.armour << " / " << c.attack;
        EXPECT_EQ(m_listener->count(SIG_HP_CHANGED), 1) << "every attack is broadcast";
    }
}

TEST_F(ShooterTest, TheKillingAttackBroadcastsTheChangeThenTheFailOnce) {
    Player::setArmor(0);
    m_shooter->setHp(5.f);
    attack(20.f);
    EXPECT_TRUE(m_shooter->isDead());
    EXPECT_FLOAT_EQ(m_shooter->getHp(), 0.f);
    ASSERT_EQ(m_listener->heard.size(), 2u);
    EXPECT_EQ(m_listener->heard[0].signal, SIG_HP_CHANGED);
    EXPECT_EQ(m_listener->heard[1].signal, SIG_NOTIFY_MISSION_FAIL);
    EXPECT_EQ(m_listener->heard[1].payload.get(), m_shooter);
    EXPECT_EQ(m_listener->heard[1].from, TERM_SHOOTER);

    m_listener->heard.clear();
    attack(20.f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_SHOOTER, SIG_ZOMBIE_ATTACK, nullptr);
    EXPECT_TRUE(m_listener->heard.empty()) << "a dead player hears no more attacks";

    // The revival raises the hit points through the same change, clamped to the total.
    EXPECT_FLOAT_EQ(m_shooter->changeHp(500.f), 100.f);
    // From 100, a change of -300 stops at 0. The list was cleared above, so the two broadcasts
    // counted next belong to these two calls.
    EXPECT_FLOAT_EQ(m_shooter->changeHp(-300.f), 0.f);
    EXPECT_EQ(m_listener->count(SIG_HP_CHANGED), 2);
}

}  // namespace
