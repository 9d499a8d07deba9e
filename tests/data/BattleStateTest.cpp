/*
 * Drives the static GameData battle state through its cycle and checks what it leaves in the
 * store, the signal slots and the reference counts. A test seeds the store or the gun tables,
 * loads the loadout or sets a mission, calls notifyStart and later clean, then looks at what
 * remains. Because the state is static, tests rely on the fixture's TearDown to undo it. A second
 * fixture adds a recording audio engine, so a cancelled sound shows as a play call that never
 * comes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DataTest.h"
#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "vs/BattleMission.h"

using platform::JavaValue;

namespace {

// A mission without progress of its own; its counter shows how often starting a battle calls
// reset.
class CountingMission : public BaseMission {
public:
    int getMissionTypeLevel() const override { return 0; }
    int getProcessTotal() override { return 0; }
    int getProcessComplete() override { return 0; }
    void reset() override { ++resets; }
    int resets = 0;
};

using BattleStateTest = DataTest;

TEST_F(BattleStateTest, TheLoadoutComesFromTheStore) {
    GameData::loadSelectedGun();
    ASSERT_NE(GameData::getSelectedGunOne(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), GUN_M9) << "an empty first slot holds gun 1";
    EXPECT_EQ(GameData::getSelectedGunTwo(), nullptr);

    // The store keeps gun IDs, one key per slot. Slot 0 is gun one and slot 1 is gun two, so 5 and
    // 9 must come back in that order.
    m_java->values[SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 0)] = JavaValue(5);
    m_java->values[SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1)] = JavaValue(9);
    // The second load has to replace the gun that the first one put into slot 0.
    GameData::loadSelectedGun();
    frame();  // the loadout keeps its guns past the end of the frame
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), GUN_M4);
    EXPECT_EQ(GameData::getSelectedGunTwo()->getGunID(), GUN_M16);
}

TEST_F(BattleStateTest, SettingALoadoutSlotStoresTheGun) {
    engine::RefPtr<GunData> gun = GunData::create(GUN_G36C);
    // The baseline makes the later checks relative: filling the slot adds exactly one reference
    // and emptying it takes that one back.
    const unsigned references = gun->getReferenceCount();
    GameData::setSelectedGun(gun.get(), 1);
    EXPECT_EQ(GameData::getSelectedGunTwo(), gun.get());
    EXPECT_EQ(m_java->intAt(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1)), GUN_G36C);
    EXPECT_EQ(gun->getReferenceCount(), references + 1) << "the slot retains its gun";

    GameData::setSelectedGun(GunData::create(GUN_M4), 2);  // no such slot
    EXPECT_FALSE(m_java->has(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 2)));
    EXPECT_EQ(GameData::getSelectedGun(2), nullptr);

    // An emptied slot must read as 0 in the store, or the old gun would return at the next load.
    GameData::setSelectedGunTwo(nullptr);
    EXPECT_EQ(gun->getReferenceCount(), references);
    EXPECT_EQ(m_java->intAt(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1)), 0);
}

TEST_F(BattleStateTest, TwoGunSwitchesComeBackToTheSameSlot) {
    EXPECT_EQ(GameData::getLastGunIndex(), 0);
    // The call takes no argument: it flips the index, 0 to 1 and then 1 to 0.
    GameData::setLastGunIndex();
    EXPECT_EQ(GameData::getLastGunIndex(), 1);
    GameData::setLastGunIndex();
    EXPECT_EQ(GameData::getLastGunIndex(), 0);
}

TEST_F(BattleStateTest, TheBattleStartUsesUpOneOfEachEquippedConsumable) {
    Player::setBufCount(BUF_PIERCING, 1);
    Player::setBufCount(BUF_POWERUP, 2);
    Player::setBufCount(BUF_CASH, 1);
    // The buffs must be equipped before notifyStart, which uses up what is equipped: power-up goes
    // from 2 to 1 and cash from 1 to 0, while piercing keeps its 1.
    for (int buff : {BUF_PIERCING, BUF_POWERUP, BUF_CASH})
        GameData::enableBuffer(buff);
    GameData::notifyStart();
    EXPECT_EQ(Player::getBuffCount(BUF_PIERCING), 1) << "a lasting buff stays";
    EXPECT_EQ(Player::getBuffCount(BUF_POWERUP), 1);
    EXPECT_EQ(Player::getBuffCount(BUF_CASH), 0);
    EXPECT_EQ(GameData::getGameState(), GAME_STATE_READY);
}

TEST_F(BattleStateTest, TheBuffMaskHoldsOneBitPerBuff) {
    GameData::enableBuffer(BUF_FATAL);
    GameData::enableBuffer(BUF_UNLIMITED_AMMO);
    GameData::disableBuffer(BUF_UNLIMITED_AMMO);
    EXPECT_TRUE(GameData::isBufferEquiped(BUF_FATAL));
    EXPECT_FALSE(GameData::isBufferEquiped(BUF_UNLIMITED_AMMO));
    // Two bits were set and one cleared, so the mask must equal the remaining bit exactly.
    // Disabling may not touch a neighbour.
    EXPECT_EQ(GameData::s_iBuffer, 1u << BUF_FATAL);
    // Shifting a 32-bit value by 40 is undefined in C++, so such an index has to be turned away
    // before the shift, both when enabling and when asking.
    GameData::enableBuffer(40);  // not a bit of the mask
    EXPECT_FALSE(GameData::isBufferEquiped(40));
    GameData::clearBuffer();
    EXPECT_FALSE(GameData::isBufferEquiped(BUF_FATAL));
}

TEST_F(BattleStateTest, ABattleRegistersItsActorsAndCleaningRemovesThem) {
    // adopt takes over the reference that new created without adding another. That is why a final
    // count of 1 means that this pointer is the last holder.
    engine::RefPtr<CountingMission> mission = engine::RefPtr<CountingMission>::adopt(new CountingMission());
    GameData::setCurrentMission(mission.get());
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_MISSION), mission.get());
    // Both flags are raised first, so that the start can be seen to lower them.
    GameData::setFullHP(true);
    GameData::setExit(true);
    GameData::notifyStart();
    EXPECT_EQ(mission->resets, 1);
    EXPECT_FALSE(GameData::isFullHP());
    EXPECT_FALSE(GameData::isExit());
    ASSERT_NE(GameData::getZombieDriver(), nullptr);
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_ZOMBIE_DRIVER), GameData::getZombieDriver());
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_SHOOTER), GameData::getShooter());
    frame();  // the bus keeps them alive
    // This reference keeps the driver alive past clean. Without it, a silent timer could just mean
    // that its target was gone, not that it had been unscheduled.
    engine::RefPtr<ZombieDriver> driver = GameData::getZombieDriver();
    int ticks = 0;
    // An interval of 0 with endless repeats fires once a frame, so one frame gives one tick.
    engine::Director::getInstance()->getScheduler()->schedule(
        [&ticks](float) { ++ticks; }, driver.get(), "tick", 0.f, engine::REPEAT_FOREVER, 0.f, false);
    frame();
    // This proves that the timer was running; otherwise the check after clean would pass for no
    // reason.
    ASSERT_EQ(ticks, 1);

    GameData::clean();
    // Three frames give a timer that survived clean three chances to raise the count.
    frames(3);
    EXPECT_EQ(ticks, 1) << "what the driver had scheduled is gone";
    EXPECT_EQ(GameData::getZombieDriver(), nullptr);
    EXPECT_EQ(GameData::getShooter(), nullptr);
    EXPECT_EQ(GameData::getCurrentMission(), nullptr);
    for (TERMINAL slot : {TERM_ZOMBIE_DRIVER, TERM_SHOOTER, TERM_MISSION})
        EXPECT_EQ(SignalDispatcher::getTerminal(slot), nullptr) << slot;
    // The one reference left is the test's own: neither GameData nor the dispatcher still holds
    // the mission.
    EXPECT_EQ(mission->getReferenceCount(), 1u);
}

// The battle state with the sound player on a recording backend, on the fixture's clock.
class BattleSoundTest : public BattleStateTest {
protected:
    void SetUp() override {
        BattleStateTest::SetUp();
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        m_audio = audio.get();
        engine::AudioEngine::setBackend(std::move(audio));
        SoundPlayer::reset();
        // The fixture counts seconds and the player wants whole milliseconds, so 0.5 becomes 500.
        // The lambda captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        SoundPlayer::setClock([this] { return static_cast<int64_t>(std::llround(m_now * 1000.0)); });
        Player::setSoundEnabled(true);
    }
    void TearDown() override {
        // The base goes first, while clock and backend are still in place, because its
        // GameData::clean can cancel sounds that are still pending. m_audio must not be used once
        // the backend has been replaced.
        BattleStateTest::TearDown();
        SoundPlayer::setClock(nullptr);
        SoundPlayer::reset();
        engine::AudioEngine::setBackend(nullptr);
    }
    // Gives the paths of the playEffect calls alone; other recorded calls are left out.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> paths;
        for (const engine::AudioCall& call : m_audio->callsOf("playEffect"))
            paths.push_back(call.path);
        return paths;
    }

    engine::RecordingAudioEngine* m_audio = nullptr;  // owned by the audio engine
};

TEST_F(BattleSoundTest, LeavingTheBattleCancelsAPendingReload) {
    // The fixture zeroes the gun tables, so a test has to supply the values it needs. Filling the
    // whole row makes the result independent of the gun's level.
    for (float& size : GUN_PROPERTY[GUN_M9][GPI_MAGAZINE_SIZE])
        size = 10.f;
    // With 2 s the count is (2000 - 50) / 550 = 3.5, cut to 3, so two plays are still to come when
    // the battle ends.
    for (float& time : GUN_PROPERTY[GUN_M9][GPI_RELOAD])
        time = 2.f;  // three plays of the reload sound
    GameData::loadSelectedGun();
    GunData* gun = GameData::getSelectedGunOne();
    gun->setBulletCount(50, false);
    gun->setBulletInMagazineCount(3);
    GameData::notifyStart();
    ASSERT_TRUE(gun->reload());

    // No frame runs between the reload and this call, so the later plays and the end of the reload
    // are all still pending.
    GameData::clean();
    // Four seconds is twice the reload time. A reload that survived would by then have moved 7
    // bullets, leaving 10 in the magazine and 43 in reserve.
    frames(240);  // four seconds in the menu
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Audio/reloading.ogg"})
        << "only the play the reload began with";
    // The gun can still be used because clean leaves the loadout in place; TearDown drops it
    // separately with releaseGuns.
    EXPECT_FALSE(gun->isReloading());
    EXPECT_EQ(gun->getBulletInMagazineCount(), 3);
    EXPECT_EQ(gun->getBulletCount(), 50);
    EXPECT_TRUE(gun->reload()) << "the next battle can reload";
}

TEST_F(BattleStateTest, AVsBattleSeedsItsStreamsFromTheReport) {
    // The seeds have to be set before notifyStart hands them to the streams. They differ so that a
    // mix-up of the two would show.
    RandomManager::s_missionZombieSeedInReport = 4242;
    RandomManager::s_bossSeedInReport = 77;
    // Besides creating the mission, this switches the game to VS and makes the mission the current
    // one.
    GameData::initBattleMission();
    EXPECT_TRUE(GameData::isVSGame());
    BattleMission* mission = GameData::getBattleMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(GameData::getCurrentMission(), mission);
    GameData::notifyStart();
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), 4242);
    EXPECT_EQ(RandomManager::getBossSeed(), 77);

    GameData::clean();
    // clean ends the battle but keeps the mission object, so the same pointer comes back here.
    // Destroying it takes deleteBattleMission, which also has to clear the current mission and its
    // signal slot.
    GameData::initBattleMission();
    EXPECT_EQ(GameData::getBattleMission(), mission) << "kept for later battles";
    GameData::deleteBattleMission();
    EXPECT_EQ(GameData::getBattleMission(), nullptr);
    EXPECT_EQ(GameData::getCurrentMission(), nullptr) << "no pointer to a destroyed mission is left";
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_MISSION), nullptr);
}

TEST_F(BattleStateTest, GiftBoxesNeverDropInAVsBattle) {
    GameData::setBattleGame(true);
    // At the ordinary chance of 0.008, 5000 rolls would give about 40 drops, so getting none is
    // not luck.
    for (int i = 0; i < 5000; ++i)
        ASSERT_FALSE(GameData::giftBoxRoll());
    GameData::setBattleGame(false);
    int drops = 0;
    for (int i = 0; i < 100000; ++i)
        drops += GameData::giftBoxRoll() ? 1 : 0;
    // The spread of the count is about 28, so both bounds lie some ten times that from 800 and a
    // random failure is very unlikely.
    EXPECT_GT(drops, 500);  // 0.008 of 100000 is 800
    EXPECT_LT(drops, 1100);
}

TEST_F(BattleStateTest, GiftKindsDependOnTheLevel) {
    Player::setLevel(1);
    // At level 1 the kinds run from 0 to 8 with 4 left out.
    for (int i = 0; i < 2000; ++i) {
        const int kind = GameData::giftTypeRoll();
        EXPECT_TRUE(kind >= 0 && kind <= 8 && kind != 4) << kind;
    }
    Player::setLevel(2);
    // From level 2 kind 4 joins in. The loop shows that it can come up, not how often.
    bool sawFour = false;
    for (int i = 0; i < 2000; ++i)
        sawFour |= GameData::giftTypeRoll() == 4;
    EXPECT_TRUE(sawFour);
}

TEST_F(BattleStateTest, TheMissionsShotsHeatTheLoadoutGuns) {
    // Fifty magazines bring a gun to 100 points of heat. With 10 bullets each that is 500 shots,
    // hence 0.2 a shot and 1.0 for the five fired below.
    for (float& size : GUN_PROPERTY[GUN_M9][GPI_MAGAZINE_SIZE])
        size = 10.f;  // 0.2 points a shot
    GameData::loadSelectedGun();
    GunData* gun = GameData::getSelectedGunOne();
    // Ten bullets outlast the five shots. An emptied magazine would start a reload, and a
    // reloading gun does not fire.
    gun->setBulletInMagazineCount(10);
    GameData::resetGunMissionBullet();
    for (int i = 0; i < 5; ++i)
        gun->fireBullet();
    GameData::saveGunMissionBullet();
    EXPECT_FLOAT_EQ(m_java->floatAt(SaveStore::key(SaveKeys::GUN_OVERHEAT_N, GUN_M9)), 1.f);
    EXPECT_EQ(SaveStore::getTime(SaveStore::key(SaveKeys::GUN_OVERHEAT_TIME_N, GUN_M9)), m_wallNow);
    // Saving must zero the shot count, or the next save would add the same heat again.
    EXPECT_EQ(gun->getMissionBulletUsedCount(), 0);
}

}  // namespace
