/*
 * Loads the profile from the preference store into static fields and writes changes back. init()
 * fills the fields, with loadEquipment(), loadDailyValues() and checkIsNewDay() doing their
 * shares; before it runs, getters return the starting values. Amounts of currency and experience
 * are added through SaveStore::cappedAdd() and then saved, so memory and store stay equal unless
 * changeCoin() is told not to save. Paid totals, the VIP level, the rating marks and the account
 * id have no field and are read from the store on each call.
 */
#include "data/Player.h"

#include <algorithm>
#include <climits>

#include "data/LocalizationManager.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "frame/Preferences.h"
#include "frame/PreferencesJni.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "net/platform/JniUtils.h"

std::vector<std::string> Player::s_forbiddenNames;

// Also the fallbacks init() passes for keys with nothing stored, so a new profile starts with 20
// diamonds, 20000 cash, level 1 and no experience.
SecureInt Player::s_siDiamonds(COIN_DEFAULT);
SecureInt Player::s_siCoin(CASH_DEFAULT);
SecureInt Player::s_siLevel(LEVEL_DEFAULT);
SecureInt Player::s_siExp(INT_DEFAULT);
float Player::s_fSensitivity = SENSITIVITY_DEFAULT;
bool Player::s_soundEnabled = true;
bool Player::s_musicEnabled = true;
std::string Player::s_playerName;

namespace {
Preferences* prefs() {
    return Preferences::getInstance();
}
}  // namespace

void Player::saveInt(const char* key, int value) {
    prefs()->setIntForKey(key, value);
}

void Player::saveBool(const char* key, bool value) {
    prefs()->setBoolForKey(key, value);
}

// The field is updated first and then saved from itself, so the store gets the capped result and
// not the raw sum.
void Player::addStored(SecureInt& value, const char* key, int delta) {
    value = SaveStore::cappedAdd(value.get(), delta);
    saveInt(key, value.get());
}

// ---- Frame ----

void Player::init() {
    s_siDiamonds = prefs()->getIntForKey(SaveKeys::COINS, COIN_DEFAULT);
    s_siCoin = prefs()->getIntForKey(SaveKeys::CASH, CASH_DEFAULT);
    s_siExp = prefs()->getIntForKey(SaveKeys::EXP, INT_DEFAULT);
    s_siLevel = SaveStore::getBoundedInt(SaveKeys::LEVEL, LEVEL_DEFAULT, 1, INT_MAX);
    s_fSensitivity = prefs()->getFloatForKey(SaveKeys::SENSITIVITY, SENSITIVITY_DEFAULT);
    loadEquipment();
    loadDailyValues();
    s_isNewDay = checkIsNewDay();

    s_secondGunUnlocked = prefs()->getBoolForKey(SaveKeys::SECOND_GUN_UNLOCKED, false);
    s_iEquipUnlockCount = SaveStore::getBoundedInt(SaveKeys::EQUIP_UNLOCK_COUNT, 0, 0, EQUIP_UNLOCK_MAX);
    // -1 stands for an empty slot, so it is both the fallback and the lowest allowed value.
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot)
        s_iEquipBuff[slot] =
            SaveStore::getBoundedInt(SaveStore::key(SaveKeys::EQUIP_BUFF_N, slot), -1, -1, BUF_COUNT - 1);
    s_soundEnabled = prefs()->getBoolForKey(SaveKeys::SOUND_ENABLED, true);
    s_musicEnabled = prefs()->getBoolForKey(SaveKeys::MUSIC_ENABLED, true);
    s_siKills = prefs()->getIntForKey(SaveKeys::KILLS, 0);
    s_siFatalHits = prefs()->getIntForKey(SaveKeys::FATAL_HITS, 0);
    s_siHeadShots = prefs()->getIntForKey(SaveKeys::HEADSHOTS, 0);
    s_siMissionCount = prefs()->getIntForKey(SaveKeys::MISSION_COUNT, 0);
    s_siBossCount = prefs()->getIntForKey(SaveKeys::BOSS_COUNT, 0);
    s_siBattleRank = SaveStore::getBoundedInt(SaveKeys::BATTLE_RANK, 1, 1, BATTLE_RANK_MAX);
    s_siBattleExp = prefs()->getIntForKey(SaveKeys::BATTLE_EXP, 0);
    s_siBattleWon = prefs()->getIntForKey(SaveKeys::BATTLE_WON, 0);
    s_siBattleLost = prefs()->getIntForKey(SaveKeys::BATTLE_LOST, 0);
    s_siCompletedMissionIndex = prefs()->getIntForKey(SaveKeys::COMPLETED_MISSION_INDEX, 0);
    s_siStamina = prefs()->getIntForKey(SaveKeys::CURRENT_STAMINA, 30);
    s_playerName = prefs()->getStringForKey(SaveKeys::PLAYER_NAME, "");
    initForbiddenName();
}

// ---- Currencies ----

bool Player::changeDiamond(int delta) {
    s_siDiamonds = prefs()->getIntForKey(SaveKeys::COINS, COIN_DEFAULT);
    // The sum is taken in 64 bits, so a large delta cannot wrap round before the test. With 20
    // diamonds, -20 leaves 0 and succeeds, while -25 gives -5 and returns false with nothing
    // saved.
    if (static_cast<int64_t>(s_siDiamonds.get()) + delta < 0) return false;
    s_siDiamonds = SaveStore::cappedAdd(s_siDiamonds.get(), delta);
    saveInt(SaveKeys::COINS, s_siDiamonds.get());
    return true;
}

// Works on the balance in memory and does not reread the store as changeDiamond() does: earnings
// added with `save` false exist in memory alone, and a reread would lose them. The next saving
// call writes the whole balance, those earnings included.
bool Player::changeCoin(int delta, bool save) {
    if (static_cast<int64_t>(s_siCoin.get()) + delta < 0) return false;
    s_siCoin = SaveStore::cappedAdd(s_siCoin.get(), delta);
    if (save) saveInt(SaveKeys::CASH, s_siCoin.get());
    return true;
}

void Player::setCoin(int diamonds) {
    s_siDiamonds = diamonds;
    saveInt(SaveKeys::COINS, diamonds);
}

void Player::setCash(int cash) {
    s_siCoin = cash;
    saveInt(SaveKeys::CASH, cash);
}

// ---- Level and experience ----

int Player::getLevelExp() {
    return getLevelExp(getLevel());
}

// Level 1 needs 50, level 2 needs 550 * 2 + 0 - 350 = 750, level 3 needs 1300 and level 4 needs
// 2200 + 100 - 350 = 1950.
int Player::getLevelExp(int level) {
    if (level < 2) return 50;
    const int64_t l = level;
    const int64_t square = (l - 2) * (l - 3);  // fits: l is an int
    // Past this point the need exceeds INT_MAX anyway, and for the highest levels square * 100
    // would overflow even 64 bits.
    if (square > INT_MAX / 50) return INT_MAX;
    return static_cast<int>(std::min<int64_t>(550 * l + square * 100 / 2 - 350, INT_MAX));
}

// One gain can raise several levels: from level 1 with 0 experience, 900 pays 50 for level 2 and
// 750 for level 3, leaving 100. Every need is at least 50, so the loop ends.
void Player::changeExp(int delta) {
    s_siExp = SaveStore::cappedAdd(s_siExp.get(), delta);
    while (s_siExp.get() >= getLevelExp() && getLevel() < INT_MAX) {
        // Subtract before raising the level, since getLevelExp() reads the current level and would
        // charge the next one's need.
        s_siExp -= getLevelExp();
        ++s_siLevel;
        saveInt(SaveKeys::LEVEL, getLevel());
    }
    saveInt(SaveKeys::EXP, getExp());
}

int Player::getLevelUpgradeRewardCash() {
    // The division drops the remainder: level 4 gives 1000, level 7 gives 2000. The 64-bit product
    // cannot overflow before cappedAdd() brings it into int range.
    return SaveStore::cappedAdd(0, 1000 * (static_cast<int64_t>(getLevel()) / 5 + 1));
}

int Player::getLevelUpgradeRewardDiamond() {
    const int level = getLevel();
    if (level <= 4) return 4;
    if (level <= 9) return 10;
    return 20;
}

// ---- Purchases and VIP ----

bool Player::isPaid() {
    return prefs()->getBoolForKey(SaveKeys::PAID, false);
}

void Player::setPaid() {
    saveBool(SaveKeys::PAID, true);
}

int Player::getPaidCash() {
    return prefs()->getIntForKey(SaveKeys::PAID_CASH, 0);
}

void Player::addPaidCash(int cash) {
    saveInt(SaveKeys::PAID_CASH, SaveStore::cappedAdd(getPaidCash(), cash));
}

int Player::getPaidDiamond() {
    return prefs()->getIntForKey(SaveKeys::PAID_GOLD, 0);
}

void Player::addPaidDiamond(int diamonds) {
    saveInt(SaveKeys::PAID_GOLD, SaveStore::cappedAdd(getPaidDiamond(), diamonds));
}

void Player::setPaidNewGift() {
    saveBool(SaveKeys::PAID_NEW_GIFT, true);
}

int Player::getVipLevel() {
    return SaveStore::getBoundedInt(SaveKeys::VIP_LEVEL, 0, 0, VIP_LEVEL_MAX);
}

void Player::setVipLevel(int level) {
    saveInt(SaveKeys::VIP_LEVEL, std::clamp(level, 0, VIP_LEVEL_MAX));
}

// ---- Settings ----

void Player::setSensitivity(float sensitivity) {
    s_fSensitivity = sensitivity;
    prefs()->setFloatForKey(SaveKeys::SENSITIVITY, sensitivity);
}

void Player::setSoundEnabled(bool enabled) {
    s_soundEnabled = enabled;
    saveBool(SaveKeys::SOUND_ENABLED, enabled);
}

void Player::setMusicEnabled(bool enabled) {
    s_musicEnabled = enabled;
    saveBool(SaveKeys::MUSIC_ENABLED, enabled);
    if (enabled)
        SoundPlayer::repalyBGMusic();
    else
        SoundPlayer::stopBGMusic();
}

bool Player::isNotificationEnabled() {
    return prefs()->getBoolForKey(SaveKeys::NOTIFICATION_ON, true);
}

void Player::setNotificationEnabled(bool enabled) {
    saveBool(SaveKeys::NOTIFICATION_ON, enabled);
}

// ---- Rating prompt ----

bool Player::isOkayToShowRate() {
    if (prefs()->getBoolForKey(SaveKeys::RATE_CLICKED, false)) return false;
    // The fallback 1 lets level 3 decide until the first refusal. A refusal at level 3 stores 3,
    // so the prompt returns at level 4.
    return getLevel() >= 3 && getLevel() > prefs()->getIntForKey(SaveKeys::RATE_LEVEL, 1);
}

void Player::rateClicked() {
    saveBool(SaveKeys::RATE_CLICKED, true);
}

void Player::rateCanceled() {
    saveInt(SaveKeys::RATE_LEVEL, getLevel());
}

// ---- Account and name ----

std::string Player::getDevicedID() {
    return JniUtils::getDeviceID();
}

std::string Player::getPlayerID() {
    return prefs()->getStringForKey(SaveKeys::USER_ID, "");
}

void Player::setPlayerID(const std::string& id) {
    prefs()->setStringForKey(SaveKeys::USER_ID, id);
}

std::string Player::getPassword() {
    return getSecureStringForKeyJNI(SaveKeys::USER_KEY, "");
}

void Player::setPassword(const std::string& key) {
    setSecureStringForKeyJNI(SaveKeys::USER_KEY, key.c_str());
}

std::string Player::getPlayerName() {
    if (!s_playerName.empty()) return s_playerName;
    const char* name = LocalizationManager::getInstance()->getLocalizedString("default_user_name");
    return name ? name : "";
}

void Player::setPlayerName(const std::string& name) {
    s_playerName = name;
    prefs()->setStringForKey(SaveKeys::PLAYER_NAME, name);
}

void Player::initForbiddenName() {
    // Cleared first, so a run that gets no list leaves no name forbidden instead of keeping the
    // old ones.
    s_forbiddenNames.clear();
    if (const char* names = LocalizationManager::getInstance()->getForbiddenNamesStr())
        Utils::SeperateString(names, ',', s_forbiddenNames);
}

bool Player::isNameAllowed(const std::string& name) {
    return std::find(s_forbiddenNames.begin(), s_forbiddenNames.end(), name) == s_forbiddenNames.end();
}
