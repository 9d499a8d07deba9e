// The equipment, items, energy and battle rank of the profile.
#include <algorithm>
#include <cmath>

#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"

// Keeps the profile's gear and energy in static members and writes changes to the preferences
// under the SaveKeys names. The setters for the equip unlock count and the armour level touch
// memory only. Stamina refills by the clock without a timer here: resetStamina turns the time
// since a stored stamp into points, and enterBattle restarts that stamp when it spends from a full
// bar. Buying stamina takes two calls in order, since restoreStamina charges the price that
// getStamiaRestoreGold last worked out.
const int Player::BUFF_PRICE[BUF_COUNT] = {1900, 900, 500, 24, 18, 14, 10, 18};
// Parallel to BUFF_PRICE, both indexed by buff id. isBuffUnlocked doesn't consult the entries up
// to BUF_INSTANT_RELOAD.
const int Player::BUFF_UNLOCK_LEVEL[BUF_COUNT] = {1, 1, 1, 2, 3, 4, 5, 6};
const int Player::EQUIP_UNLOCK_PRICE[EQUIP_UNLOCK_MAX] = {12, 22, 42, 98};

SecureInt Player::s_siBuffCount[BUF_COUNT];
int Player::s_iEquipUnlockCount = 0;
// -1 marks an empty slot; 0 can't, as it is a valid buff id.
int Player::s_iEquipBuff[EQUIP_SLOT_COUNT] = {-1, -1, -1, -1, -1};
bool Player::s_secondGunUnlocked = false;
SecureInt Player::s_siAid(2);
SecureInt Player::s_siGrenade(2);
bool Player::s_usedAidOrGrenade = false;
int Player::s_iArmorLevel = 1;
int Player::s_iArmor = 50;
SecureInt Player::s_siStamina(30);
int Player::s_iStaminaRestoreGold = 0;
SecureInt Player::s_siBattleRank(1);
SecureInt Player::s_siBattleExp(0);
SecureInt Player::s_siBattleWon(0);
SecureInt Player::s_siBattleLost(0);

namespace {
// Slightly below 5/3, so a quotient that would be whole lands just above it and the ceil in
// getStamiaRestoreGold adds a diamond: 30 missing points cost 19, not 18.
constexpr float STAMINA_PER_DIAMOND = 1.6666666f;

Preferences* prefs() {
    return Preferences::getInstance();
}

bool isBuff(int buff) {
    return buff >= 0 && buff < BUF_COUNT;
}
}  // namespace

void Player::loadEquipment() {
    for (int buff = 0; buff < BUF_COUNT; ++buff)
        s_siBuffCount[buff] = prefs()->getIntForKey(SaveStore::key(SaveKeys::BUFF_N, buff), 0);
    // The level is bounded because the upgrade and repair prices are computed from it. The armour
    // points load as stored; getArmorRepairPrice clamps them when it uses them.
    s_iArmorLevel = SaveStore::getBoundedInt(SaveKeys::ARMOR_LEVEL, 1, 1, ARMOR_MAX_LEVEL);
    s_iArmor = prefs()->getIntForKey(SaveKeys::ARMOR, 50);
    s_siAid = prefs()->getIntForKey(SaveKeys::AID, 2);
    s_siGrenade = prefs()->getIntForKey(SaveKeys::GRENADE, 2);
}

// ---- Buffs and slots ----

int Player::getBuffCount(int buff) {
    return isBuff(buff) ? s_siBuffCount[buff].get() : 0;
}

void Player::addBuf(int buff, int delta) {
    if (!isBuff(buff)) return;
    addStored(s_siBuffCount[buff], SaveStore::key(SaveKeys::BUFF_N, buff).c_str(), delta);
}

void Player::setBufCount(int buff, int count) {
    if (!isBuff(buff)) return;
    s_siBuffCount[buff] = count;
    prefs()->setIntForKey(SaveStore::key(SaveKeys::BUFF_N, buff), count);
}

bool Player::isBuffUnlocked(int buff) {
    if (!isBuff(buff)) return false;
    // Buffs up to this id are unlocked by stock, so using up the last one locks them again; later
    // ids depend on the player's level alone.
    if (buff <= BUF_INSTANT_RELOAD) return s_siBuffCount[buff] > 0;
    return getLevel() >= BUFF_UNLOCK_LEVEL[buff];
}

int Player::getBuffPrice(int buff) {
    return isBuff(buff) ? BUFF_PRICE[buff] : 0;
}

int Player::getBuffUnlockLevel(int buff) {
    return isBuff(buff) ? BUFF_UNLOCK_LEVEL[buff] : 0;
}

int Player::getMaxUnlockedBuffer() {
    // Stops at the first locked buff, so an unlocked one after a gap doesn't count. With
    // BUF_POWERUP itself locked the result is BUF_POWERUP - 1.
    for (int buff = BUF_POWERUP; buff < BUF_COUNT; ++buff)
        if (!isBuffUnlocked(buff)) return buff - 1;
    return BUF_COUNT - 1;
}

void Player::setEquipUnlockCount(int count) {
    s_iEquipUnlockCount = std::clamp(count, 0, EQUIP_UNLOCK_MAX);
}

void Player::unlockEquipBox() {
    s_iEquipUnlockCount = std::min(s_iEquipUnlockCount + 1, EQUIP_UNLOCK_MAX);
    saveInt(SaveKeys::EQUIP_UNLOCK_COUNT, s_iEquipUnlockCount);
}

int Player::getEquipBuffIndex(int slot) {
    return slot >= 0 && slot < EQUIP_SLOT_COUNT ? s_iEquipBuff[slot] : -1;
}

void Player::equipBuff(int slot, int buff) {
    // -1 is let through because it empties the slot. Other bad input is dropped before the array
    // or the preference changes; the buff's stock is neither checked nor used up.
    if (slot < 0 || slot >= EQUIP_SLOT_COUNT || (buff != -1 && !isBuff(buff))) return;
    s_iEquipBuff[slot] = buff;
    prefs()->setIntForKey(SaveStore::key(SaveKeys::EQUIP_BUFF_N, slot), buff);
}

void Player::unlockSecondGun() {
    s_secondGunUnlocked = true;
    saveBool(SaveKeys::SECOND_GUN_UNLOCKED, true);
}

void Player::lockSecondGun() {
    s_secondGunUnlocked = false;
    saveBool(SaveKeys::SECOND_GUN_UNLOCKED, false);
    // Resets the saved gun choice at index 1 as well, so the locked slot names no gun: gun ids
    // start at 1.
    prefs()->setIntForKey(SaveStore::key(SaveKeys::SELECTED_GUN_INDEX_N, 1), 0);
}

// ---- Items ----

void Player::addAid(int delta) {
    // Only spending sets the mark, which addGrenade shares; gains leave it as it was.
    if (delta < 0) s_usedAidOrGrenade = true;
    addStored(s_siAid, SaveKeys::AID, delta);
}

void Player::addGrenade(int delta) {
    if (delta < 0) s_usedAidOrGrenade = true;
    addStored(s_siGrenade, SaveKeys::GRENADE, delta);
}

// ---- Armour ----

void Player::setArmorLevel(int level) {
    s_iArmorLevel = std::clamp(level, 1, ARMOR_MAX_LEVEL);
}

int Player::getArmor() {
    // Below the unlock level the armour reads as 0, but the stored points are kept and show once
    // the level is reached.
    return getLevel() < ARMOR_UNLOCK_LEVEL ? 0 : s_iArmor;
}

void Player::setArmor(int armor) {
    s_iArmor = armor;
    saveInt(SaveKeys::ARMOR, armor);
}

void Player::upgradeArmor() {
    // Leaves before the refill too, so a call at the top level doesn't top up the armour.
    if (s_iArmorLevel >= ARMOR_MAX_LEVEL) return;
    ++s_iArmorLevel;
    saveInt(SaveKeys::ARMOR_LEVEL, s_iArmorLevel);
    // Runs after the level is raised and saved, so getMaxArmor is asked with the new level in
    // place.
    setArmor(getMaxArmor());
}

int Player::getArmorUpgradePrice() {
    const int level = s_iArmorLevel;
    // The three price bands meet without a jump: level 10 costs 20 and level 11 costs 24; level 20
    // costs 60 and level 21 costs 66.
    if (level <= 10) return 2 * level;
    if (level <= 20) return 4 * (level - 5);
    return 6 * level - 60;
}

void Player::repairArmor() {
    setArmor(getMaxArmor());
}

int Player::getArmorRepairPrice() {
    const int full = getMaxArmor();
    // Armour above the maximum counts as nothing missing, so the price never goes negative.
    const int missing = std::clamp(full - s_iArmor, 0, full);
    const int scaled = (250 * s_iArmorLevel + 1000) * missing / full;
    // Dividing by 50 and multiplying by 100 gives a multiple of 100 near twice the scaled value.
    // Level 1 with all armour gone: 1250 / 50 = 25, so 2500.
    return Utils::round(scaled / 50.f) * 100;
}

// ---- Stamina ----

int Player::getStaminaCost() {
    // The lower of a rank limit and a mission limit wins. Rank 1 with no missions gives min(10,
    // 30) = 10; the mission side stops growing at 200.
    const int64_t byRank = 2 * (static_cast<int64_t>(getBattleRank()) + 4);
    const int64_t byMissions = std::min<int64_t>(static_cast<int64_t>(getMissionCount()) + 30, 200);
    return static_cast<int>(std::min(byRank, byMissions));
}

int Player::getFullStamina() {
    // Rank 1 with no missions gives min(6 * 10, 30) = 30, enough for three battles.
    const int64_t byCost = 6 * static_cast<int64_t>(getStaminaCost());
    const int64_t byMissions = std::min<int64_t>(static_cast<int64_t>(getMissionCount()) + 30, 1000);
    return static_cast<int>(std::min(byCost, byMissions));
}

void Player::changeStamina(int delta) {
    // Clamping to the current maximum means that a stored value above it drops to it on the next
    // change, even a negative one.
    s_siStamina = std::clamp(SaveStore::cappedAdd(getCurrentStamina(), delta), 0, getFullStamina());
    saveInt(SaveKeys::CURRENT_STAMINA, getCurrentStamina());
}

int64_t Player::getCurrentStaminaTime() {
    return SaveStore::getTime(SaveKeys::CURRENT_STAMINA_TIME);
}

void Player::setCurrentStaminaTime(int64_t seconds) {
    SaveStore::setTime(SaveKeys::CURRENT_STAMINA_TIME, seconds);
}

void Player::resetStamina() {
    const int full = getFullStamina();
    if (getCurrentStamina() >= full) return;
    const int64_t now = WallClock::now();
    const int64_t elapsed = now - getCurrentStaminaTime();
    const int64_t periods = elapsed / STAMINA_PERIOD;
    // Less than one whole period, or a clock set back before the stamp, changes nothing and keeps
    // the stamp.
    if (periods <= 0) return;
    // Capping the periods at the full value first keeps the narrowing to int in range after a long
    // absence.
    changeStamina(static_cast<int>(std::min<int64_t>(periods, full)));
    // The unfinished part of a period is carried over: after 2.5 periods two points are added and
    // the stamp lies half a period back. A full bar has nothing to carry.
    setCurrentStaminaTime(getCurrentStamina() < full ? now - elapsed % STAMINA_PERIOD : now);
}

void Player::restoreOneStamia() {
    changeStamina(1);
    setCurrentStaminaTime(WallClock::now());
}

void Player::enterBattle() {
    // Must come before the spending. resetStamina leaves the stamp alone while the bar is full, so
    // an old stamp would otherwise refill the cost at once.
    if (getCurrentStamina() >= getFullStamina()) setCurrentStaminaTime(WallClock::now());
    changeStamina(-getStaminaCost());
}

int Player::getStamiaRestoreGold() {
    if (getCurrentStamina() >= getStaminaCost()) {
        s_iStaminaRestoreGold = 0;
    } else {
        // In double precision: 25 missing points cost ceil(15.0000004) = 16 diamonds.
        const double missing = getFullStamina() - getCurrentStamina();
        s_iStaminaRestoreGold =
            static_cast<int>(std::ceil(missing / static_cast<double>(STAMINA_PER_DIAMOND)));
    }
    return s_iStaminaRestoreGold;
}

bool Player::restoreStamina() {
    const int price = s_iStaminaRestoreGold;
    // A refused payment leaves both stamina and stamp untouched.
    if (!changeDiamond(-price)) return false;
    changeStamina(static_cast<int>(price * static_cast<double>(STAMINA_PER_DIAMOND)));
    setCurrentStaminaTime(WallClock::now());
    return true;
}

void Player::setStaminaFullRestoreTime() {
    // One point per period from the stamp, so call it after stamina and stamp are updated. At full
    // stamina the result is the stamp itself.
    const int64_t full = getCurrentStaminaTime() +
                         static_cast<int64_t>(getFullStamina() - getCurrentStamina()) * STAMINA_PERIOD;
    SaveStore::setTime(SaveKeys::STAMINA_FULL_RESTORE_TIME, full);
}

// ---- Battle rank and tally ----

void Player::addBattleExp(int delta) {
    addStored(s_siBattleExp, SaveKeys::BATTLE_EXP, delta);
    // Experience isn't spent on a rank, so the thresholds are running totals: rank 1 rises at 100,
    // rank 2 at 200. One call raises the rank by one at most.
    if (static_cast<int64_t>(getBattleExp()) >= 100 * static_cast<int64_t>(getBattleRank()))
        upgradeBattleRank();
}

void Player::upgradeBattleRank() {
    s_siBattleRank = std::min(getBattleRank() + 1, BATTLE_RANK_MAX);
    saveInt(SaveKeys::BATTLE_RANK, getBattleRank());
}

int Player::getRankUpgradeRewardCoin() {
    // Steps up at multiples of 5: ranks 1 to 4 give 1000, rank 5 gives 2000.
    return 1000 * (getBattleRank() / 5 + 1);
}

int Player::getBattleTitleRank() {
    const int title = getBattleRank() / 25;
    // Ranks 1 to 24 hold title 1, rank 25 starts title 2, and from rank 450 on the title stays at
    // 19.
    return title < 18 ? title + 1 : 19;
}

void Player::addBattleWon() {
    addStored(s_siBattleWon, SaveKeys::BATTLE_WON, 1);
}

void Player::addBattleLost() {
    addStored(s_siBattleLost, SaveKeys::BATTLE_LOST, 1);
}

int Player::getLocalBattleLevel() {
    return SaveStore::getBoundedInt(SaveKeys::LOCAL_BATTLE_LEVEL, 1, 1, LOCAL_BATTLE_LEVEL_MAX);
}

void Player::upgradeLocalBattleLevel() {
    const int next = getLocalBattleLevel() + 1;
    if (next <= LOCAL_BATTLE_LEVEL_MAX) saveInt(SaveKeys::LOCAL_BATTLE_LEVEL, next);
}

// ---- Failure mark and recommendation ----

void Player::addFailedCount() {
    const int stored = prefs()->getIntForKey(SaveKeys::FAILED_COUNT, 0);
    // Capped at 1, so it works as a flag: repeated failures don't pile up and one clearFailedCount
    // removes the mark.
    saveInt(SaveKeys::FAILED_COUNT, std::min(SaveStore::cappedAdd(stored, 1), 1));
}

void Player::clearFailedCount() {
    saveInt(SaveKeys::FAILED_COUNT, 0);
}

bool Player::isOkayToShowRecommendation() {
    return prefs()->getIntForKey(SaveKeys::FAILED_COUNT, 0) > 0;
}

int Player::getRecommendGunIndex() {
    // Returns the lowest gun id that is above the player's level and not yet bought, or -1 if
    // there is none.
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id)
        if (GUN_PROPERTY[id][GPI_UNLOCK_LEVEL][0] > getLevel() &&
            !GunData::hasGunBuyed(static_cast<GUN_ID>(id)))
            return id;
    return -1;
}
