/*
 * Checks how guns turn a held trigger into shots: damage, heat, recoil, rate of fire, ammunition
 * and what is saved afterwards. Most tests mount a gun on a bare scene, where the signals it sends
 * for its bullets land in a catcher registered in the zombie driver's place; the last one plays a
 * real battle. Gun values come from a global property table and buffs from GameData, so both are
 * set before the gun they should affect is created or fired.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleSceneTest.h"
#include "battle/ShotBullet.h"
#include "battle/gun/GameGun.h"
#include "battle/gun/HandGun.h"
#include "battle/gun/SampleGun.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/SignalDispatcher.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {

using testing_support::near;

// Stands in for the zombie driver: keeps every shot it is sent.
class ShotCatcher : public SignalTerminal {
public:
    // Other signals and payloads that are not a ShotBullet are dropped, so the size of the list is
    // the number of bullets sent.
    void onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) override {
        if (signal != SIG_BULLET) return;
        if (auto* shot = dynamic_cast<ShotBullet*>(payload)) {
            // Values are copied out because the payload is not kept. The order must match the
            // fields of Shot, as this is aggregate initialisation.
            Shot kept{shot->getBaseDmg(), shot->getPower(), shot->isFatal(),
                      shot->isPiercing(), shot->getType(),  shot->getPoint()};
            shots.push_back(kept);
        }
    }
    struct Shot {
        float damage;
        float power;
        bool fatal;
        bool piercing;
        GUN_ID type;
        engine::Vec2 point;
    };
    std::vector<Shot> shots;
};

class GunsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("Images/plist/game.plist");
        frames->addSpriteFramesWithFile("Images/game_gun/01.plist");
        m_stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_stage);
        frame();
        m_catcher = engine::RefPtr<ShotCatcher>::adopt(new ShotCatcher());
        // Takes over the terminal that guns send SIG_BULLET to. The fixture's reference keeps the
        // catcher alive while shots arrive.
        SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, m_catcher.get());
        // The firing loop runs in the running state and ends in the paused one, so this comes
        // before any openFire().
        GameData::setGameState(GAME_STATE_RUNNING);
    }

    // The pistol with the given damage, rate and fatal chance at level 0 and a full magazine.
    GunData* pistol(float damage, float rate, float fatalRate = 0.f) {
        // Writes into the global table, which keeps the values after the call. All three are set
        // each time, so leaving out fatalRate puts the chance back to 0.
        GUN_PROPERTY[GUN_M9][GPI_DAMAGE][0] = damage;
        GUN_PROPERTY[GUN_M9][GPI_FIRE_RATE][0] = rate;
        GUN_PROPERTY[GUN_M9][GPI_FATAL_RATE][0] = fatalRate;
        GunData* gun = GunData::create(GUN_M9);
        gun->doRefillAmmo(false);
        return gun;
    }

    // The aiming dot is a node of its own and has to be added next to the gun. (512, 307) is the
    // middle of a 1024 by 614 screen.
    GameGun* mount(GameGun* gun) {
        EXPECT_NE(gun, nullptr);
        m_stage->addChild(gun);
        m_stage->addChild(gun->getDot());
        gun->getDot()->setPosition(512.f, 307.f);
        return gun;
    }

    engine::Scene* m_stage = nullptr;
    engine::RefPtr<ShotCatcher> m_catcher;
};

TEST_F(GunsTest, DamageFallsWithHeatAboveHalfAndRisesWithThePowerBuff) {
    struct Case {
        float heat;
        bool powerUp;
        float damage;
    };
    // Above half, damage drops by one percent per whole percent of heat: at 80 it is 10 x (1 -
    // 0.30) = 7, and the buff makes that 7 x 1.5 = 10.5. The fraction in 50.9 is ignored, so
    // damage stays 10.
    const Case cases[] = {
        {0.f, false, 10.f},  {50.f, false, 10.f}, {50.9f, false, 10.f}, {80.f, false, 7.f},
        {80.f, true, 10.5f}, {100.f, false, 5.f}, {30.f, true, 15.f},
    };
    for (const Case& c : cases) {
        // Buffs live in GameData and would otherwise carry over from the previous row.
        GameData::clearBuffer();
        if (c.powerUp) GameData::enableBuffer(BUF_POWERUP);
        GunData* record = pistol(10.f, 180.f);
        record->setOverheatPercent(c.heat);
        GameGun* gun = GameGun::create(record);
        ASSERT_NE(gun, nullptr);
        EXPECT_FLOAT_EQ(gun->getDamage(), c.damage) << c.heat << " " << c.powerUp;
    }
}

TEST_F(GunsTest, TheRecoilFitsTheShotIntervalUpToATenthOfASecond) {
    struct Case {
        float rate;
        bool fireRateBuff;
        float step;
    };
    // The step is a / 4, where a is 60 / rate but at most 0.1. At 300 rounds a minute 0.2 is cut
    // to 0.1, giving 0.025; the buff raises 1000 to 1300, giving about 0.0115.
    const Case cases[] = {
        {300.f, false, 0.025f},    // a = 0.1 (capped)
        {600.f, false, 0.025f},    // a = 0.1
        {1200.f, false, 0.0125f},  // a = 0.05
        {1000.f, true, 60.f / 1300.f / 4.f},
    };
    for (const Case& c : cases) {
        GameData::clearBuffer();
        if (c.fireRateBuff) GameData::enableBuffer(BUF_FIRE_RATE);
        GameGun* gun = mount(GameGun::create(pistol(10.f, c.rate)));
        EXPECT_NEAR(gun->getRecoilStep(), c.step, 1e-6) << c.rate;
        gun->openFire();
        engine::Action* recoil = gun->getGunSprite()->getActionByTag(GameGun::RECOIL_TAG);
        ASSERT_NE(recoil, nullptr);
        // The recoil takes three of the four steps, for instance 0.075 s of a 0.1 s interval, so
        // it is over before the next shot.
        EXPECT_NEAR(static_cast<engine::FiniteTimeAction*>(recoil)->getDuration(), 3.f * c.step, 1e-6);
        gun->ceaseFire();
        gun->removeFromParent();
    }
}

TEST_F(GunsTest, AShotCarriesDamageAimAndTypeAndAFatalOneKnocksBack) {
    GameGun* gun = mount(GameGun::create(pistol(9.f, 180.f, 0.5f)));
    drawAlways(drawOf(0.25));  // fatal: 0.5 >= 0.25
    gun->openFire();
    frame();
    ASSERT_EQ(m_catcher->shots.size(), 1u);
    // This reference holds until the next shot is stored, since push_back may move the vector. The
    // later checks index the list afresh.
    const ShotCatcher::Shot& fatal = m_catcher->shots[0];
    EXPECT_TRUE(fatal.fatal);
    EXPECT_FLOAT_EQ(fatal.power, GameGun::FATAL_POWER) << "a gun without power still knocks back";
    EXPECT_FLOAT_EQ(fatal.damage, 9.f);
    EXPECT_EQ(fatal.type, GUN_M9);
    EXPECT_FALSE(fatal.piercing);
    // The expected point is the middle of the dot's picture in world space, worked out from its
    // size and not from its position.
    const engine::Vec2 centre = gun->getDot()->convertToWorldSpace(engine::Vec2(
        gun->getDot()->getContentSize().width / 2.f, gun->getDot()->getContentSize().height / 2.f));
    EXPECT_TRUE(near(fatal.point, centre));

    // Now 0.5 is below the draw, so the next shot is not fatal. The trigger is still held and 180
    // rounds a minute bring that shot after a third of a second.
    drawAlways(drawOf(0.75));
    ASSERT_TRUE(runUntil([&] { return m_catcher->shots.size() == 2; }, 1.f));
    EXPECT_FALSE(m_catcher->shots[1].fatal);
    EXPECT_FLOAT_EQ(m_catcher->shots[1].power, 0.f);
}

TEST_F(GunsTest, HoldingTheTriggerFiresAtTheRateAndASecondOpenFireAddsNoShot) {
    GameGun* gun = mount(GameGun::create(pistol(9.f, 240.f)));  // a shot every 0.25 s
    gun->openFire();
    gun->openFire();
    EXPECT_TRUE(gun->isLooping());
    frame();
    EXPECT_EQ(m_catcher->shots.size(), 1u) << "openFire while looping only keeps the trigger held";
    // The predicate is never true, so the full time runs. Half a frame less than a second keeps
    // the shot due at 1.0 s out of the count.
    runUntil([] { return false; }, 1.0f - DT / 2.f);
    EXPECT_EQ(m_catcher->shots.size(), 4u) << "0, 0.25, 0.5, 0.75 s";
    EXPECT_EQ(gun->getGunData()->getBulletInMagazineCount(), gun->getGunData()->getMagazineSize() - 4);

    gun->ceaseFire();
    // Letting go does not end the loop at once; it runs to its next step, at most 0.25 s away.
    runUntil([&] { return !gun->isLooping(); }, 0.5f);
    EXPECT_FALSE(gun->isLooping());
    const std::size_t fired = m_catcher->shots.size();
    runUntil([] { return false; }, 1.f);
    EXPECT_EQ(m_catcher->shots.size(), fired);
    EXPECT_EQ(gun->getGunSprite()->getCurrentFrame(), 0);
}

TEST_F(GunsTest, APauseEndsTheLoopAtItsNextStep) {
    GameGun* gun = mount(GameGun::create(pistol(9.f, 240.f)));
    gun->openFire();
    frame();
    GameData::setGameState(GAME_STATE_PAUSED);
    // The next step is due 0.25 s after the first shot, so 0.3 s is enough for the loop to notice
    // the pause and let go of the trigger.
    runUntil([] { return false; }, 0.3f);
    EXPECT_FALSE(gun->isLooping());
    EXPECT_FALSE(gun->isFiring());
    EXPECT_EQ(m_catcher->shots.size(), 1u);
    GameData::setGameState(GAME_STATE_RUNNING);
    runUntil([] { return false; }, 0.5f);
    EXPECT_EQ(m_catcher->shots.size(), 1u) << "the trigger was let go";
}

TEST_F(GunsTest, AHandGunFiresOncePerPullAndTheReplayGunSendsNothing) {
    GameGun* hand = mount(HandGun::create(pistol(9.f, 240.f)));
    const int magazine = hand->getGunData()->getBulletInMagazineCount();
    hand->openFire();
    // An automatic gun at this rate would fire about four times in this second.
    runUntil([] { return false; }, 1.f);
    EXPECT_EQ(m_catcher->shots.size(), 1u);
    EXPECT_FALSE(hand->isFiring());
    EXPECT_EQ(hand->getGunData()->getBulletInMagazineCount(), magazine) << "no ammunition spent";

    GameGun* sample = mount(SampleGun::create(pistol(9.f, 240.f)));
    sample->openFire();
    runUntil([] { return false; }, 1.f);
    // The count is still the hand gun's single shot, as both guns report to the same catcher.
    EXPECT_EQ(m_catcher->shots.size(), 1u) << "the replay's shots do no damage";
}

TEST_F(GunsTest, ASingleMissionFiresTheLoadoutRecordAndAVsBattleACopy) {
    GunData* record = pistol(9.f, 180.f);
    engine::RefPtr<GameGun> mission(GameGun::create(record));
    EXPECT_EQ(mission->getGunData(), record);
    // The choice between record and copy is made when the gun is created, so the mode is set
    // first. With a copy, what a versus battle spends stays off the loadout.
    GameData::setBattleGame(true);
    engine::RefPtr<GameGun> vs(GameGun::create(record));
    EXPECT_NE(vs->getGunData(), record);
    EXPECT_EQ(vs->getGunData()->getGunID(), GUN_M9);
}

// A battle that fires five rounds and is quit stores what the gun spent.
TEST_F(GunsTest, TheRoundsAndHeatABattleSpentAreStored) {
    // Leaves the bare stage from SetUp before a real battle is started.
    leaveBattle();
    chooseFirstMission();
    ASSERT_NE(startBattle(), nullptr);
    GameGun* gun = m_scene->getCurrentGun();
    ASSERT_NE(gun, nullptr);
    GunData* record = GameData::getSelectedGun(0);
    ASSERT_EQ(gun->getGunData(), record);
    // Read before firing, because the gun spends from this very record.
    const int magazine = record->getBulletInMagazineCount();
    const int reserve = record->getBulletCount();
    gun->openFire();
    ASSERT_TRUE(runUntil([&] { return record->getMissionBulletUsedCount() == 5; }, 5.f));
    gun->ceaseFire();
    back();  // pause
    ASSERT_EQ(GameData::getGameState(), GAME_STATE_PAUSED);
    m_scene->onBtnQuit(nullptr);

    // A newly created record shows what was saved, whereas the old pointer would show just the
    // values in memory.
    engine::RefPtr<GunData> stored(GunData::create(GUN_M9));
    EXPECT_EQ(stored->getBulletInMagazineCount(), magazine - 5);
    EXPECT_EQ(stored->getBulletCount(), reserve);
    EXPECT_GT(stored->getOverheatPercent(), 0.f);
    // Heat per round is 100 / (magazine size x 50). With a magazine of 20, for example, five
    // rounds would give 5 x 100 / 1000 = 0.5 percent.
    EXPECT_FLOAT_EQ(stored->getOverheatPercent(), 5 * 100.f / (record->getMagazineSize() * 50.f));
}

}  // namespace
