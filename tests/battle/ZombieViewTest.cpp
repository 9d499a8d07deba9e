/*
 * Plays single zombies through short battles and checks damage, state changes, the choice of
 * behaviour modules, attack timing, thrown objects, blasts and the changes that zombies undergo.
 * Most tests admit a zombie at a chosen depth, step the clock by frames or until a condition
 * holds, and then read the state of the view, its zombie and the shooter. Shots are aimed at a
 * point found from the outline of a part, and go either straight to the view or through the zombie
 * driver. Attacks on the player are observed as signals that reach the battle scene, so
 * recordAttacks must run before the zombies whose attacks are counted.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "BattleTest.h"
#include "battle/AreaDataBits.h"
#include "battle/Shooter.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieDriver.h"
#include "battle/animation/ViewModule.h"
#include "battle/behaviour/AttackModule.h"
#include "battle/behaviour/BodyBombWatcher.h"
#include "battle/behaviour/BossAttackModule.h"
#include "battle/behaviour/BossMoveModule.h"
#include "battle/behaviour/BossStandModule.h"
#include "battle/behaviour/BossWatcherModule.h"
#include "battle/behaviour/BoxDeadModule.h"
#include "battle/behaviour/BrickMoveModule.h"
#include "battle/behaviour/CrazyWatcher.h"
#include "battle/behaviour/DeadModule.h"
#include "battle/behaviour/GrenadeDeadModule.h"
#include "battle/behaviour/GrenadeMoveModule.h"
#include "battle/behaviour/JumpDeadModule.h"
#include "battle/behaviour/JumpMoveModule.h"
#include "battle/behaviour/MoveAWhileModule.h"
#include "battle/behaviour/MoveModule.h"
#include "battle/behaviour/NoStandModule.h"
#include "battle/behaviour/StandModule.h"
#include "battle/behaviour/ThrowAttackModule.h"
#include "battle/behaviour/TriangleMoveModule.h"
#include "battle/behaviour/ZMoveModule.h"
#include "data/GameData.h"
#include "frame/SignalDispatcher.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {

class ZombieViewTest : public BattleTest {
protected:
    // Sets only the aim and the base damage. Tests add fatal, piercing or power before they hand
    // the shot over.
    ShotBullet* shot(const engine::Vec2& point, float damage = 10.f) {
        ShotBullet* s = ShotBullet::create();
        s->setPoint(point);
        s->setBaseDmg(damage);
        return s;
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. If the part has
    // no outline, the failure is recorded and the caller goes on with a default point.
    engine::Vec2 point(ZombieView* view, uint8_t data) {
        engine::Vec2 p;
        EXPECT_TRUE(partPoint(view, data, p)) << "no outline of data " << int(data);
        return p;
    }
    // Times (m_now) at which the battle scene heard an attack land.
    std::vector<double> recordAttacks() {
        // Both the fixture and the scene's callback hold the list, so the callback can still write
        // to it whichever of the two lets go first.
        auto times = std::make_shared<std::vector<double>>();
        m_attackTimes = times;
        // Takes the place of any answer set on the scene before, and leaves signals other than
        // attacks unrecorded.
        m_game->answer = [this, times](TERMINAL, SIGNAL signal, engine::Ref*) {
            if (signal == SIG_ZOMBIE_ATTACK) times->push_back(m_now);
        };
        return {};
    }
    // Null until recordAttacks has been called. A second call starts a new, empty list.
    std::shared_ptr<std::vector<double>> m_attackTimes;
};

TEST_F(ZombieViewTest, DamageFollowsThePartUnderTheShot) {
    ZombieView* view = admit(zombie(ZR_PUMPKIN_GIRL), 8.f);
    frame();
    const engine::Vec2 head = point(view, AREA_DATA_HEAD);
    const engine::Vec2 body = point(view, AREA_DATA_BODY);
    const engine::Vec2 weapon = point(view, AREA_DATA_WEAPON);
    // Every shot has a base damage of 10. A head hit gives 13, or 20 in a battle game, and the
    // weapon stops the shot completely. A fatal hit gives 100 on head and body alike, so the head
    // bonus is not added on top. A point outside all outlines gives no damage and no area.
    const struct {
        engine::Vec2 at;
        bool fatal, vs;
        float damage;
        HIT_AREA area;
    } cases[] = {
        {head, false, false, 13.f, HA_HEAD},
        {head, false, true, 20.f, HA_HEAD},
        {body, false, false, 10.f, HA_BODY},
        {weapon, false, false, 0.f, HA_METAL},
        {body, true, false, 100.f, HA_BODY},
        {head, true, false, 100.f, HA_HEAD},
        {engine::Vec2(3.f, 3.f), false, false, 0.f, HA_NULL},
    };
    for (const auto& c : cases) {
        // This switch is static and outlives the view, so each case sets it anew and it is turned
        // off again after the loop.
        GameData::setBattleGame(c.vs);
        ShotBullet* s = shot(c.at);
        s->setFatal(c.fatal);
        s->setHitArea(HA_WOOD);  // what a shot carried from elsewhere never stays
        EXPECT_FLOAT_EQ(view->calcShotDamage(s), c.damage) << c.area << " fatal " << c.fatal;
        EXPECT_FLOAT_EQ(s->getFinalDmg(), c.damage);
        EXPECT_EQ(s->getHitArea(), c.area);
    }
    GameData::setBattleGame(false);
    EXPECT_FALSE(view->contains(engine::Vec2(3.f, 3.f))) << "no outline, no hit";

    // The same head shot that gave 13 now gives 13 / 8 = 1.625. It is marked fatal and piercing
    // beforehand so that the checks below can show both marks being removed.
    view->getZombie()->setInvincible(true);
    ShotBullet* s = shot(head);
    s->setPiercing(true);
    s->setFatal(true);
    EXPECT_FLOAT_EQ(view->calcShotDamage(s), 13.f / 8.f) << "an eighth, never fatal";
    EXPECT_FALSE(s->isPiercing());
    EXPECT_FALSE(s->isFatal());
}

TEST_F(ZombieViewTest, AHitIsSignalledKnocksTheZombieBackAndBleeds) {
    ZombieView* view = admit(zombie(ZR_NURSE), 8.f);
    view->getZombie()->setOrderIndex(7);
    frame();
    auto listener = engine::RefPtr<RecordingTerminal>::adopt(new RecordingTerminal());
    SignalDispatcher::registerTerminal(TERM_REPORT, listener.get());
    // Counted before the hit, as the effects are added to the view as children.
    const std::size_t children = view->getChildrenCount();
    ShotBullet* s = shot(point(view, AREA_DATA_BODY));
    s->setFatal(true);
    s->setPower(0.2f);
    // The mark is gone by the time gotShot returns, so its value has to be caught while the signal
    // is being delivered.
    bool fatalWhenHeard = false;
    listener->answer = [&](TERMINAL, SIGNAL signal, engine::Ref* payload) {
        if (signal == SIG_BULLET_HIT) fatalWhenHeard = static_cast<ShotBullet*>(payload)->isFatal();
    };
    EXPECT_FLOAT_EQ(view->gotShot(s), 100.f);
    ASSERT_EQ(listener->count(SIG_BULLET_HIT), 1);
    EXPECT_TRUE(fatalWhenHeard) << "receivers see the fatal hit";
    EXPECT_FALSE(s->isFatal()) << "then it is spent";
    EXPECT_EQ(s->getHitZombieId(), 7);
    // The knock-back time is the square root of power over 6: a power of 0.2 gives about 0.183
    // seconds.
    EXPECT_NEAR(view->getBombAwayTime(), std::sqrt(0.2f / 6.f), 1e-5);
    EXPECT_GT(view->getChildrenCount(), children) << "blood and the fatal banner";
    EXPECT_TRUE(view->isDead());
    EXPECT_EQ(view->getState(), ZBS_DEAD);

    // Bosses and objects take no fatal hits; an object's hit is an object hit.
    for (ZombieRace race : {ZR_OBJECT_BOX, ZR_HAMMER_MAN}) {
        ZombieView* target = admit(zombie(race, race == ZR_HAMMER_MAN ? ZT_BOSS : ZT_NORMAL), 8.f);
        // An invincible target would cut the damage to an eighth. With that ruled out, a result of
        // 10 shows that the fatal mark alone was ignored.
        target->getZombie()->setInvincible(false);
        frame();
        ShotBullet* f = shot(point(target, AREA_DATA_BODY));
        f->setFatal(true);
        EXPECT_FLOAT_EQ(target->gotShot(f), 10.f) << race;
        EXPECT_EQ(f->getHitArea(), race == ZR_OBJECT_BOX ? HA_OBJECT : HA_BODY);
    }
}

TEST_F(ZombieViewTest, AStateChangeCanBeIgnoredVetoedOrTurnedAside) {
    ZombieView* walker = admit(zombie(ZR_NURSE), 40.f);
    ASSERT_TRUE(runUntil([&] { return walker->getState() == ZBS_MOVE; }, 1.f));
    // The animation has to be past its first frame, since a restart back to frame 0 could not be
    // noticed otherwise. The ASSERT below makes sure of it.
    frames(20);
    AnimatedSprite* sprite = walker->getCurrentSprite();
    const int shown = sprite->getCurrentFrame();
    ASSERT_GT(shown, 0);
    walker->changeState(ZBS_MOVE);
    EXPECT_EQ(sprite->getCurrentFrame(), shown) << "the same state switches nothing";
    walker->kill();
    // The view is already dead here, so this request must be refused and not start the walk again.
    walker->changeState(ZBS_MOVE);
    EXPECT_EQ(walker->getState(), ZBS_DEAD) << "a dead zombie stays dead";

    ZombieView* bomb = admit(zombie(ZR_BOMB_BODY), 40.f);
    bomb->changeState(ZBS_ATTACK);
    EXPECT_EQ(bomb->getState(), ZBS_DEAD) << "its watcher turns the attack into the blast";

    ZombieView* brick = admit(zombie(ZR_OBJECT_BRICK), 5.f);
    brick->getZombie()->setAttack(4.f);
    // Read just before the state change, because the brick lands and hurts the player within that
    // one call: an attack of 4 takes exactly 4 points.
    const float hp = m_shooter->getHp();
    brick->changeState(ZBS_ATTACK);
    EXPECT_EQ(brick->getState(), ZBS_DEAD) << "the flight refuses to switch out: the brick lands";
    EXPECT_FALSE(brick->isVisible());
    EXPECT_FLOAT_EQ(m_shooter->getHp(), hp - 4.f);
}

TEST_F(ZombieViewTest, ModulesAreChosenByTypeRaceAttackTypeAndAbility) {
    const auto& stand = typeid(StandModule);
    const auto& noStand = typeid(NoStandModule);
    const auto& idle = typeid(ZombieModule);
    // Each row gives the four inputs of the choice and the exact classes expected. The two
    // throwers show that the attack type outweighs a zigzag walk, and the two bosses that the race
    // decides how a boss moves.
    const struct {
        ZombieRace race;
        ZombieType type;
        ZombieAttackType attackType;
        ZombieAbility ability;
        const std::type_info* modules[4];  // stand, move, attack, dead; null for none
        const std::type_info* watcher;
    } cases[] = {
        {ZR_NURSE,
         ZT_NORMAL,
         ZAT_MELEE,
         ZA_NONE,
         {&stand, &typeid(MoveModule), &typeid(AttackModule), &typeid(DeadModule)},
         nullptr},
        {ZR_NURSE,
         ZT_ZIGZAG,
         ZAT_MELEE,
         ZA_PURPLE,
         {&stand, &typeid(ZMoveModule), &typeid(AttackModule), &typeid(DeadModule)},
         &typeid(CrazyWatcher)},
        {ZR_PIT_DOG,
         ZT_JUMP,
         ZAT_MELEE,
         ZA_NONE,
         {&stand, &typeid(JumpMoveModule), &typeid(AttackModule), &typeid(JumpDeadModule)},
         nullptr},
        {ZR_HAMMER_MAN,
         ZT_BOSS,
         ZAT_MELEE,
         ZA_NONE,
         {&typeid(BossStandModule), &typeid(BossMoveModule), &typeid(BossAttackModule), &typeid(DeadModule)},
         &typeid(BossWatcherModule)},
        {ZR_MALE_GUN,
         ZT_BOSS,
         ZAT_MELEE,
         ZA_NONE,
         {&typeid(BossStandModule), &typeid(TriangleMoveModule), &typeid(BossAttackModule),
          &typeid(DeadModule)},
         &typeid(BossWatcherModule)},
        {ZR_BOMB_BODY,
         ZT_NORMAL,
         ZAT_MELEE,
         ZA_NONE,
         {&noStand, &typeid(MoveModule), &typeid(AttackModule), &typeid(DeadModule)},
         &typeid(BodyBombWatcher)},
        {ZR_COOL_BOY_BRICK,
         ZT_NORMAL,
         ZAT_THROW,
         ZA_NONE,
         {&stand, &typeid(MoveAWhileModule), &typeid(ThrowAttackModule), &typeid(DeadModule)},
         nullptr},
        {ZR_COOL_BOY_BOMB,
         ZT_ZIGZAG,
         ZAT_THROW,
         ZA_NONE,
         {&stand, &typeid(MoveAWhileModule), &typeid(ThrowAttackModule), &typeid(DeadModule)},
         nullptr},
        {ZR_OBJECT_BRICK,
         ZT_NORMAL,
         ZAT_MELEE,
         ZA_NONE,
         {&noStand, &typeid(BrickMoveModule), nullptr, &typeid(DeadModule)},
         nullptr},
        {ZR_OBJECT_GRENADE,
         ZT_NORMAL,
         ZAT_MELEE,
         ZA_NONE,
         {&noStand, &typeid(GrenadeMoveModule), nullptr, &typeid(GrenadeDeadModule)},
         nullptr},
        {ZR_OBJECT_BOX,
         ZT_NORMAL,
         ZAT_MELEE,
         ZA_NONE,
         {&idle, nullptr, nullptr, &typeid(BoxDeadModule)},
         nullptr},
    };
    for (const auto& c : cases) {
        // Built with behaviour and without the preview flag, the reverse of the preview at the end
        // of this test. The view is only inspected and never admitted to the battle.
        ZombieView* view =
            ZombieView::createZombieView(zombie(c.race, c.type, c.ability, c.attackType), false, true);
        // The number doubles as the state handed to the view, so the order of the four table
        // entries must match the values of the states.
        for (int state = 0; state < 4; ++state) {
            ZombieModule* module = view->getBehaviourModule(state);
            if (!c.modules[state]) {
                EXPECT_EQ(module, nullptr) << ZOMBIE_NAMES[c.race] << " state " << state;
                continue;
            }
            ASSERT_NE(module, nullptr) << ZOMBIE_NAMES[c.race] << " state " << state;
            // Compares the exact class of the object, so a module derived from the expected one
            // would fail as well.
            EXPECT_EQ(typeid(*module), *c.modules[state]) << ZOMBIE_NAMES[c.race] << " state " << state;
        }
        if (c.watcher) {
            ASSERT_NE(view->getWatcher(), nullptr) << ZOMBIE_NAMES[c.race];
            EXPECT_EQ(typeid(*view->getWatcher()), *c.watcher) << ZOMBIE_NAMES[c.race];
        } else {
            EXPECT_EQ(view->getWatcher(), nullptr) << ZOMBIE_NAMES[c.race];
        }
    }
    // A preview gets the animation modules but none of the behaviour, so it can be shown without
    // walking or attacking.
    ZombieView* preview = ZombieView::createZombieView(zombie(ZR_NURSE), true, false);
    EXPECT_EQ(preview->getShadow(), nullptr) << "a preview has no shadow";
    EXPECT_EQ(preview->getBehaviourModule(ZBS_MOVE), nullptr);
    EXPECT_NE(preview->getAnimationModule(ZBAS_MOVE), nullptr) << "but its pictures";
}

TEST_F(ZombieViewTest, AMeleeZombieHitsRightAfterReachingThePlayerThenAtItsRate) {
    recordAttacks();
    ZombieView* view = admit(zombie(ZR_NURSE), 2.5f);
    ASSERT_TRUE(runUntil([&] { return view->getState() == ZBS_ATTACK; }, 2.f));
    // The clock is read at the frame in which the attack state is first seen, and the first blow
    // is measured from there.
    const double reached = m_now;
    ASSERT_TRUE(runUntil([&] { return m_attackTimes->size() >= 3; }, 8.f));
    // Events are noticed only at frame steps, so each measured gap may be off by about a frame.
    // One and a half frames are allowed.
    EXPECT_NEAR((*m_attackTimes)[0] - reached, 0.35, 1.5 * DT);
    EXPECT_NEAR((*m_attackTimes)[1] - (*m_attackTimes)[0], 3.0, 1.5 * DT);
    EXPECT_NEAR((*m_attackTimes)[2] - (*m_attackTimes)[1], 3.0, 1.5 * DT);
    // Three blows of 13 leave 61 of the 100 points.
    EXPECT_FLOAT_EQ(m_shooter->getHp(), 100.f - 3 * 13.f);

    // Knocked back out of its attack, it walks in again and strikes 0.35 s after arriving.
    view->setBombAwayTime(0.3f);
    ASSERT_TRUE(runUntil([&] { return view->getState() == ZBS_MOVE; }, 1.f));
    EXPECT_GT(view->getZDistance(), View3D::ZERO_POINT);
    ASSERT_TRUE(runUntil([&] { return view->getState() == ZBS_ATTACK; }, 5.f));
    const double back = m_now;
    // Blows may have landed while the zombie was pushed back and returned, so the count is taken
    // on arrival. The wait ends at the first blow after it, which is then the last entry.
    const std::size_t before = m_attackTimes->size();
    ASSERT_TRUE(runUntil([&] { return m_attackTimes->size() > before; }, 1.f));
    EXPECT_NEAR(m_attackTimes->back() - back, 0.35, 1.5 * DT);

    // Attacks stop with the player.
    m_shooter->setHp(1.f);
    frames(static_cast<int>(4.f / DT));
    EXPECT_TRUE(m_shooter->isDead());
    const std::size_t last = m_attackTimes->size();
    // Seven seconds would hold two more blows at the usual rate, so an unchanged count shows that
    // the attacks have really stopped.
    frames(static_cast<int>(7.f / DT));
    EXPECT_EQ(m_attackTimes->size(), last);
}

TEST_F(ZombieViewTest, AThrowersBrickHurtsOnlyWhenItLands) {
    recordAttacks();
    ZombieView* thrower = admit(zombie(ZR_COOL_BOY_BRICK, ZT_NORMAL, ZA_NONE, ZAT_THROW), 60.f);
    thrower->getZombie()->setOrderIndex(4);
    ZombieView* brick = nullptr;
    // Every step searches all signals heard so far for a new zombie that is an object. The cast
    // gives null for a payload of another class, which skips it, and the wait ends as soon as one
    // is found.
    ASSERT_TRUE(runUntil(
        [&] {
            for (const BattleSignal& h : m_game->heard) {
                auto* view = dynamic_cast<ZombieView*>(h.payload.get());
                if (h.signal == SIG_NEW_ZOMBIE && view && view->isObject()) brick = view;
            }
            return brick != nullptr;
        },
        10.f));
    EXPECT_LT(thrower->getZDistance(), 45.f) << "it walked into range first";
    // The brick starts one depth unit in front of its thrower. The margin allows for movement
    // before the check is made.
    EXPECT_NEAR(brick->getZDistance(), thrower->getZDistance() - 1.f, 0.5f);
    EXPECT_EQ(brick->getZombie()->getRace(), ZR_OBJECT_BRICK);
    // The brick carries the thrower's order index and attack, so its hit counts as the thrower's.
    EXPECT_EQ(brick->getZombie()->getOrderIndex(), 4);
    EXPECT_FLOAT_EQ(brick->getZombie()->getAttack(), thrower->getZombie()->getAttack());
    EXPECT_TRUE(m_attackTimes->empty()) << "the throw itself hurts no one";
    float peak = 0.f;
    ASSERT_TRUE(runUntil(
        [&] {
            // The peak is gathered while waiting, because the brick has come down again by the
            // time the attack is heard.
            peak = std::max(peak, brick->getHeight());
            return !m_attackTimes->empty();
        },
        5.f));
    EXPECT_GT(peak, 100.f) << "it flew in an arc";
    EXPECT_FLOAT_EQ(brick->getZDistance(), 0.f) << "it hit on landing";
    EXPECT_EQ(brick->getState(), ZBS_DEAD);
    // The only loss so far is the brick's 10 points, so the throw itself took none.
    EXPECT_FLOAT_EQ(m_shooter->getHp(), 90.f);
}

TEST_F(ZombieViewTest, ALeaperPeaksAboveTheMiddleOfItsArc) {
    ZombieView* view = admit(zombie(ZR_PIT_DOG, ZT_JUMP), -1.f);
    EXPECT_FLOAT_EQ(view->getZDistance(), 35.f) << "a leap begins at depth 35";
    float peak = 0.f, peakDepth = 0.f;
    ASSERT_TRUE(runUntil(
        [&] {
            // Keeps the height and the depth of the same frame. The strict comparison means that,
            // of equal heights, the first one counts.
            if (view->getHeight() > peak) {
                peak = view->getHeight();
                peakDepth = view->getZDistance();
            }
            // Standing alone would not prove a landing, as it could also be true before the leap.
            // The depth has to have reached the player's end as well.
            return view->getState() == ZBS_STAND && view->getZDistance() <= View3D::ZERO_POINT;
        },
        5.f));
    // The peak lies 16.5 depth units from the start, 35 - 18.5, and its height is 3 * 16.5 * 16.5
    // = 816.75. The margins are there because the arc is only sampled once a frame.
    EXPECT_NEAR(peak, 816.75f, 4.f);
    EXPECT_NEAR(peakDepth, 18.5f, 1.f);
    EXPECT_FLOAT_EQ(view->getHeight(), 0.f) << "landed";
    ASSERT_TRUE(runUntil([&] { return view->getState() == ZBS_ATTACK; }, 2.f)) << "then attacks";
}

TEST_F(ZombieViewTest, ABombBodyExplodesInsteadOfAttacking) {
    recordAttacks();
    m_game->spawnPoints = {{500.f, 450.f}, {600.f, 450.f}, {520.f, 450.f}, {480.f, 450.f}};
    // Measured from the starting depths, the blast at 3 has the near nurse 9 units away, the boss
    // 7 and the far nurse 17. The boss is nearer than the nurse that dies, so it survives for
    // being a boss and not for its distance.
    ZombieView* bomb = admit(zombie(ZR_BOMB_BODY), 3.f);
    ZombieView* near = admit(zombie(ZR_NURSE), 12.f);
    ZombieView* boss = admit(zombie(ZR_HAMMER_MAN, ZT_BOSS), 10.f);
    ZombieView* far = admit(zombie(ZR_NURSE), 20.f);
    bool attacked = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // Adds up over all frames, so even a single frame in the attack state would be
            // remembered.
            attacked |= bomb->getState() == ZBS_ATTACK;
            return bomb->getState() == ZBS_DEAD;
        },
        2.f));
    EXPECT_FALSE(attacked);
    EXPECT_TRUE(near->isDead()) << "within 15 depth units and its width";
    EXPECT_FALSE(boss->isDead());
    EXPECT_FALSE(far->isDead());
    ASSERT_EQ(m_attackTimes->size(), 1u) << "the blast reaches the player";
    // The blast takes 20 of the 100 points, and it is the one attack recorded.
    EXPECT_FLOAT_EQ(m_shooter->getHp(), 80.f);

    // Shot far away it blows up out of the player's reach, taking a zombie behind it along.
    m_game->spawnPoints = {{900.f, 450.f}};
    ZombieView* behind = admit(zombie(ZR_NURSE), 40.f);
    ZombieView* distant = admit(zombie(ZR_BOMB_BODY), 30.f);
    frame();
    // A damage of 1000 is meant to kill at one stroke. The shot goes through the driver, the way a
    // bullet reaches zombies in battle.
    ShotBullet* s = shot(point(distant, AREA_DATA_BODY), 1000.f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET, s);
    EXPECT_EQ(distant->getState(), ZBS_DEAD);
    EXPECT_TRUE(behind->isDead()) << "depth 40 is within 15 of 30";
    // Still the one attack from the first bomb: the second blast, at about depth 30, sent none.
    EXPECT_EQ(m_attackTimes->size(), 1u);
}

TEST_F(ZombieViewTest, APurpleZombieGoesGreenAtTheFirstBullet) {
    ZombieView* view = admit(zombie(ZR_NURSE, ZT_NORMAL, ZA_PURPLE), 8.f);
    frame();
    // Speed and total health are read before the bullet, because the change overwrites both in the
    // same zombie.
    const float speed = view->getZombie()->getSpeed();
    const float total = view->getZombie()->getTotalHp();
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET,
                           shot(point(view, AREA_DATA_BODY), 0.f));
    BaseZombie* z = view->getZombie();
    EXPECT_EQ(z->getAbility(), ZA_GREEN) << "even a bullet that did no damage";
    // Speed doubles and total health grows by half, and health is filled up to the new total: 100
    // points would become 150.
    EXPECT_FLOAT_EQ(z->getSpeed(), 2.f * speed);
    EXPECT_FLOAT_EQ(z->getTotalHp(), 1.5f * total);
    EXPECT_FLOAT_EQ(z->getHp(), z->getTotalHp());
    EXPECT_EQ(view->getCurrentSprite()->getColor(), engine::Color3B(255, 0, 0));
    // The second bullet finds a green zombie. If the change ran again, the speed would be four
    // times the first value and not twice.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET,
                           shot(point(view, AREA_DATA_BODY), 0.f));
    EXPECT_FLOAT_EQ(z->getSpeed(), 2.f * speed) << "once";
}

TEST_F(ZombieViewTest, AShieldBossIsHurtableBelowTwentyAndRunsBelowTen) {
    BaseZombie* z = zombie(ZR_SHIELD_BOSS, ZT_BOSS);
    // A fixed seed makes the boss's random choices the same in every run, so the waits below see
    // the same course of events.
    z->setRandomSeed(11);
    ZombieView* view = admit(z, 30.f);
    ASSERT_TRUE(runUntil([&] { return view->getState() == ZBS_MOVE; }, 2.f));
    EXPECT_TRUE(z->isInvincible()) << "far away";
    EXPECT_EQ(view->getCurrentSprite()->getLook(), engine::Look::NORMAL) << "untinted";
    ShotBullet* s = shot(point(view, AREA_DATA_BODY));
    // At depth 30 the boss is still invincible, so a body shot of 10 gives 10 / 8 = 1.25.
    EXPECT_FLOAT_EQ(view->calcShotDamage(s), 10.f / 8.f);

    // Waits for the moving state as well as the depth, because speed and tint are checked on a
    // walking boss. The extra frame that follows lets the new depth take effect first.
    ASSERT_TRUE(runUntil([&] { return view->getZDistance() < 20.f && view->getState() == ZBS_MOVE; }, 20.f));
    frame();
    EXPECT_FALSE(z->isInvincible());
    EXPECT_EQ(view->getCurrentSprite()->getLook(), engine::Look::TINT_MIX);
    EXPECT_EQ(view->getCurrentSprite()->getTint(), engine::Color4B(250, 10, 10, 60));
    EXPECT_FLOAT_EQ(z->getSpeed(), 4.f);
    ASSERT_TRUE(runUntil([&] { return view->getZDistance() <= 10.f && view->getState() == ZBS_MOVE; }, 20.f));
    frame();
    // The frame just run may have taken the boss out of its walk, so the speed of 12, three times
    // the earlier 4, is checked only while it still moves.
    if (view->getState() == ZBS_MOVE) EXPECT_FLOAT_EQ(z->getSpeed(), 12.f) << "three times as fast";
}

}  // namespace
