// The battle state of GameData: the battle's actors, the game state, the buff bitmask, the loadout
// guns, the VS battle and the random rolls.
#include "data/GameData.h"

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/Preferences.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"
#include "vs/BattleMission.h"

ZombieDriver* GameData::s_ZombieDriver = nullptr;
Shooter* GameData::s_Shooter = nullptr;
BaseMission* GameData::s_currentMission = nullptr;
GameState GameData::s_GameState = GAME_STATE_RUNNING;
uint32_t GameData::s_iBuffer = 0;
bool GameData::s_isBattleGame = false;
BattleMission* GameData::s_battleMission = nullptr;
bool GameData::s_isFullHP = false;
bool GameData::s_isExit = false;
engine::Vec2 GameData::s_bgPosition;
BackgroundLayer* GameData::s_backgroundLayer = nullptr;
bool GameData::s_isInUI = false;
std::atomic<bool> GameData::s_isAdLoaded{false};
GunData* GameData::s_selectedGuns[LOADOUT_SLOTS] = {};

namespace {
// The mask has 32 bits, and shifting by a negative count or by 32 and more is undefined in C++.
// The mask methods therefore ignore such an index instead of shifting.
bool isBitIndex(int buff) {
    return buff >= 0 && buff < 32;
}
}  // namespace

// ---- Battle lifetime ----

void GameData::notifyStart() {
    reset();
    // Only the consumable buffs 3 to 7 are charged. Their bits stay set, so the buffs remain in
    // force for the battle after the stock has gone down.
    for (int buff = BUF_POWERUP; buff < BUF_COUNT; ++buff)
        if (isBufferEquiped(buff)) Player::addBuf(buff, -1);
}

// Builds the actors for a new battle and puts them behind their terminals before the mission is
// reset. The mission must already be current at that point, or its reset is skipped.
void GameData::reset() {
    s_ZombieDriver = ZombieDriver::create();
    s_Shooter = Shooter::create();
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, s_ZombieDriver);
    SignalDispatcher::registerTerminal(TERM_SHOOTER, s_Shooter);
    RandomManager::initRandom();
    if (s_currentMission) s_currentMission->reset();
    s_isFullHP = false;
    s_isExit = false;
    for (GunData* gun : s_selectedGuns) {
        if (!gun) continue;
        // The static call cools the stored heat of the guns by the time that has passed; the gun
        // then reads its own stored value back. In the other order the gun would start the battle
        // with the heat from before the cooling.
        GunData::refreshOverheatPercent();
        gun->refreshGunOverheat();
    }
    s_GameState = GAME_STATE_READY;
    RandomManager::initRandom();
}

void GameData::clean() {
    // A reload still under way would end in the menu: its sound would play there and the magazine
    // would be filled after the battle without the battle's reload.
    for (GunData* gun : s_selectedGuns)
        if (gun && gun->isReloading()) gun->cancelReload();
    // The driver's callbacks are removed while the pointer is still known, since it is cleared a
    // few lines below.
    if (s_ZombieDriver)
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(s_ZombieDriver);
    SignalDispatcher::unregisterTerminal(TERM_ZOMBIE_DRIVER);
    SignalDispatcher::unregisterTerminal(TERM_SHOOTER);
    SignalDispatcher::unregisterTerminal(TERM_MISSION);
    // The buff mask, the VS flag and the VS mission are left alone here; they have their own calls
    // to clear them.
    s_ZombieDriver = nullptr;
    s_Shooter = nullptr;
    s_currentMission = nullptr;
    s_isFullHP = false;
    s_isExit = false;
}

// The pointer and the mission terminal change together, so signals go to the same mission that
// getCurrentMission returns. Null empties both.
void GameData::setCurrentMission(BaseMission* mission) {
    s_currentMission = mission;
    if (mission)
        SignalDispatcher::registerTerminal(TERM_MISSION, mission);
    else
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
}

// ---- Buff bitmask ----

void GameData::enableBuffer(int buff) {
    if (isBitIndex(buff)) s_iBuffer |= 1u << buff;
}

void GameData::disableBuffer(int buff) {
    if (isBitIndex(buff)) s_iBuffer &= ~(1u << buff);
}

bool GameData::isBufferEquiped(int buff) {
    return isBitIndex(buff) && (s_iBuffer & (1u << buff)) != 0;
}

// ---- Loadout guns ----

void GameData::loadSelectedGun() {
    for (int slot = 0; slot < LOADOUT_SLOTS; ++slot) {
        int id =
            SaveStore::getBoundedInt(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, slot), 0, 0, GUN_LAST);
        // Slot 0 is never left empty by loading: a stored 0 becomes the M9. Slot 1 may stay empty.
        if (id == 0 && slot == 0) id = GUN_M9;
        GunData* gun = id > 0 ? GunData::create(static_cast<GUN_ID>(id)) : nullptr;
        // create returns an autoreleased gun, so the slot takes its own reference; releaseGuns or
        // the next change of the slot gives it back.
        if (gun) gun->retain();
        if (s_selectedGuns[slot]) s_selectedGuns[slot]->release();
        s_selectedGuns[slot] = gun;
    }
}

void GameData::setSelectedGun(GunData* gun, int slot) {
    if (slot < 0 || slot >= LOADOUT_SLOTS) return;
    // The new gun is retained before the old one is released. If the slot already holds this very
    // gun with a single reference, the opposite order would destroy it before it is stored again.
    if (gun) gun->retain();
    if (s_selectedGuns[slot]) s_selectedGuns[slot]->release();
    s_selectedGuns[slot] = gun;
    // An empty slot is stored as id 0, which loadSelectedGun turns into the M9 for slot 0.
    Preferences::getInstance()->setIntForKey(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, slot),
                                             gun ? gun->getGunID() : 0);
}

GunData* GameData::getSelectedGun(int slot) {
    return slot >= 0 && slot < LOADOUT_SLOTS ? s_selectedGuns[slot] : nullptr;
}

void GameData::resetGunMissionBullet() {
    for (GunData* gun : s_selectedGuns)
        if (gun) gun->resetMissionBulletUsedCount();
}

void GameData::saveGunMissionBullet() {
    for (GunData* gun : s_selectedGuns)
        if (gun) gun->saveOverheatPercent();
}

int GameData::getLastGunIndex() {
    return SaveStore::getBoundedInt(SaveKeys::LAST_GUN_INDEX, 0, 0, LOADOUT_SLOTS - 1);
}

void GameData::setLastGunIndex() {
    // With two slots the stored index alternates: 0 gives 1, and 1 gives (1 + 1) % 2 = 0.
    Preferences::getInstance()->setIntForKey(SaveKeys::LAST_GUN_INDEX,
                                             (getLastGunIndex() + 1) % LOADOUT_SLOTS);
}

void GameData::releaseGuns() {
    // The loop variable is a reference so that the slot itself is nulled; a later call then finds
    // nothing to release twice.
    for (GunData*& gun : s_selectedGuns) {
        if (gun) gun->release();
        gun = nullptr;
    }
    BaseZombie::clean();
    BaseMission::cleanConfig();
}

// ---- VS battle ----

void GameData::initBattleMission() {
    s_isBattleGame = true;
    // The mission is made once and reused until deleteBattleMission, whose release gives up the
    // reference that new created.
    if (!s_battleMission) s_battleMission = new BattleMission();
    setCurrentMission(s_battleMission);
}

void GameData::deleteBattleMission() {
    if (!s_battleMission) return;
    // The mission is taken off its terminal before the release, so that neither the pointer nor
    // the terminal is left on a freed object. The VS flag is not changed.
    if (s_currentMission == s_battleMission) setCurrentMission(nullptr);
    s_battleMission->release();
    s_battleMission = nullptr;
}

// ---- Random rolls ----

bool GameData::giftBoxRoll() {
    // In a VS battle the roll is not even made. Otherwise about 8 kills in 1000 drop a box.
    return !isVSGame() && Utils::randomHit(0.008f);
}

int GameData::giftTypeRoll() {
    // The second roll is only reached when the first fails, so the groups have chances of 0.8, 0.2
    // x 0.8 = 0.16 and 0.2 x 0.2 = 0.04. At player level 1 the common group is drawn from a range
    // that ends at 3 instead of 4.
    if (Utils::randomHit(0.8f)) return Utils::random(0, Player::getLevel() == 1 ? 3 : 4);
    if (Utils::randomHit(0.8f)) return Utils::random(5, 6);
    return Utils::random(7, 8);
}
