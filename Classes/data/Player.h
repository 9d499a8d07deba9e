#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Buffer.h"
#include "frame/SecureInt.h"

// The local player profile and economy, all static, loaded once by `init()` and written back to
// the preference store as soon as a value changes (the keys are in SaveKeys.h).
//
// The two currencies are cash (the soft currency, shown as coins) and diamonds. Their names are
// crossed: `getCoins`/`changeCoin`/`setCash` are the cash, `getDiamonds`/`changeDiamond`/`setCoin`
// the diamonds, and the key "prefs_key_coins" holds the diamonds. A spend that would take a
// balance below zero is refused; an earn that would overflow stops at the largest value.
class Player {
public:
    // Defaults and ranges.
    static constexpr int COIN_DEFAULT = 20;  // diamonds
    static constexpr int CASH_DEFAULT = 20000;
    static constexpr int LEVEL_DEFAULT = 1;
    static constexpr int INT_DEFAULT = 0;
    static constexpr float SENSITIVITY_MIN = 0.5f;
    static constexpr float SENSITIVITY_MAX = 3.0f;
    static constexpr float SENSITIVITY_DEFAULT = 1.25f;
    // Cash factor for a mission won at full hit points.
    static constexpr float FULL_HP_BONUS = 1.06f;

    // Equipment.
    static const int BUFF_PRICE[BUF_COUNT];
    static const int BUFF_UNLOCK_LEVEL[BUF_COUNT];
    static constexpr int EQUIP_SLOT_COUNT = 5;
    static constexpr int EQUIP_UNLOCK_MAX = 4;
    static const int EQUIP_UNLOCK_PRICE[EQUIP_UNLOCK_MAX];  // diamonds, by slots already unlocked
    static constexpr int SECOND_GUN_UNLOCK_PRICE = 100;     // diamonds
    static constexpr int AID_PRICE = 40;
    static constexpr int GRENADE_PRICE = 25;
    static constexpr int ARMOR_MAX_LEVEL = 26;
    static constexpr int ARMOR_UNLOCK_LEVEL = 5;  // player level from which armour counts
    static constexpr int REVIVE_MAX_COUNT = 3;
    static constexpr int REVIVE_COIN_COST = 2;
    static constexpr int STAMINA_PERIOD = 180;  // seconds per energy point
    static constexpr int BATTLE_RANK_MAX = 500;
    static constexpr int LOCAL_BATTLE_LEVEL_MAX = 15;
    static constexpr int VIP_LEVEL_MAX = 3;

    // Daily values and rewards.
    static constexpr int STREAK_MAX = 5;
    static const int LOGIN_REWARD[6];  // cash for streak days 1-5, then the diamonds of day 5
    static constexpr int DAILY_TASK_COUNT = 5;
    static const int DAILY_TASK_REWARD[DAILY_TASK_COUNT];  // cash for tasks 0-2, diamonds for 3-4
    static constexpr int DAILY_KILL_TARGET = 200;
    static constexpr int DAILY_ITEM_TARGET = 3;  // first-aid kits or grenades used
    static constexpr int SLOT_FREE_SPIN_COUNT = 3;
    static constexpr int KILLS_ACHIEVEMENT_COUNT = 10;
    static const int ACHIEVEMENT_KILLS_COUNT[KILLS_ACHIEVEMENT_COUNT];
    static const int ACHIEVEMENT_KILLS_REWARD[KILLS_ACHIEVEMENT_COUNT];
    static const int ACHIEVEMENT_BUFF_REWARD[BUF_COUNT];
    static constexpr int GUN_ACHIEVEMENT_COUNT = 16;
    static const int ACHIEVEMENT_GUN_REWRAD[GUN_ACHIEVEMENT_COUNT];

    // ---- Frame ----
    // Reads the whole profile, runs the day check and loads the forbidden names.
    static void init();

    // ---- Currencies ----
    static int getDiamonds() { return s_siDiamonds.get(); }
    static int getCoins() { return s_siCoin.get(); }
    // Rereads the stored diamonds first (another writer may have changed them).
    static bool changeDiamond(int delta);
    // `save` false keeps the change in memory until the battle's next save point.
    static bool changeCoin(int delta, bool save);
    static void setCoin(int diamonds);
    static void setCash(int cash);

    // ---- Level and experience ----
    static int getLevel() { return s_siLevel.get(); }
    static int getExp() { return s_siExp.get(); }
    static void setLevel(int level) { s_siLevel = level; }  // not stored
    static void setExp(int exp) { s_siExp = exp; }          // not stored
    // The experience the current level needs.
    static int getLevelExp();
    static int getLevelExp(int level);
    static void changeExp(int delta);
    static int getLevelUpgradeRewardCash();
    static int getLevelUpgradeRewardDiamond();
    static bool isReachSpecialLevel() { return getLevel() > 1; }

    // ---- Purchases and VIP ----
    static bool isPaid();
    static void setPaid();
    static int getPaidCash();
    static void addPaidCash(int cash);
    static int getPaidDiamond();
    static void addPaidDiamond(int diamonds);
    static bool isPaidNewGift() { return true; }
    static void setPaidNewGift();
    static int getVipLevel();
    static void setVipLevel(int level);

    // ---- Settings ----
    static float getSensitivity() { return s_fSensitivity; }
    static void setSensitivity(float sensitivity);
    static bool isSoundEnabled() { return s_soundEnabled; }
    static void setSoundEnabled(bool enabled);
    static bool isMusicEnabled() { return s_musicEnabled; }
    // Restarts the music when switched on, stops it when switched off.
    static void setMusicEnabled(bool enabled);
    static bool isNotificationEnabled();
    static void setNotificationEnabled(bool enabled);

    // ---- Rating prompt ----
    static bool isOkayToShowRate();
    static void rateClicked();
    // The prompt waits for a higher level.
    static void rateCanceled();

    // ---- Account and name ----
    static std::string getDevicedID();
    static std::string getPlayerID();
    static void setPlayerID(const std::string& id);
    // The account key is a credential: it lives in the platform's protected store only and is
    // never logged.
    static std::string getPassword();
    static void setPassword(const std::string& key);
    // The stored name, or the localised default name when none is stored.
    static std::string getPlayerName();
    static void setPlayerName(const std::string& name);
    static void initForbiddenName();
    // False when the name equals a forbidden name exactly.
    static bool isNameAllowed(const std::string& name);

    // ---- Buffs and slots ----
    static int getBuffCount(int buff);
    static void addBuf(int buff, int delta);
    static void setBufCount(int buff, int count);
    static void buyBuff(int buff) { addBuf(buff, 1); }
    static bool isBuffUnlocked(int buff);
    static int getBuffPrice(int buff);
    static int getBuffUnlockLevel(int buff);
    // The highest consumable buff unlocked in a row from buff 3 (2 when buff 3 is locked).
    static int getMaxUnlockedBuffer();
    static int getEquipUnlockCount() { return s_iEquipUnlockCount; }
    static void setEquipUnlockCount(int count);  // not stored
    static void unlockEquipBox();
    static int getEquipBuffIndex(int slot);
    // -1 empties the slot.
    static void equipBuff(int slot, int buff);
    static bool isSecondGunUnlocked() { return s_secondGunUnlocked; }
    static void unlockSecondGun();
    // Also empties loadout slot 1 in the store.
    static void lockSecondGun();

    // ---- Items ----
    static int getAidCount() { return s_siAid.get(); }
    static void addAid(int delta);
    static void buyAid() { addAid(1); }
    static int getGrenadeCount() { return s_siGrenade.get(); }
    static void addGrenade(int delta);
    static void buyGrenade() { addGrenade(1); }
    static bool isUsedAidOrGrenade() { return s_usedAidOrGrenade; }
    static void resetUsedAidOrGrenade() { s_usedAidOrGrenade = false; }

    // ---- Armour ----
    static int getArmorLevel() { return s_iArmorLevel; }
    static void setArmorLevel(int level);  // not stored
    static int getMaxArmor() { return 10 * s_iArmorLevel + 40; }
    // 0 below player level 5, whatever is stored.
    static int getArmor();
    static void setArmor(int armor);
    static void upgradeArmor();
    static int getArmorUpgradePrice();  // diamonds
    static void repairArmor();
    static int getArmorRepairPrice();  // cash

    // ---- Stamina (the energy of VS battles) ----
    static int getCurrentStamina() { return s_siStamina.get(); }
    static int getStaminaCost();
    static int getFullStamina();
    static void changeStamina(int delta);
    static int64_t getCurrentStaminaTime();
    static void setCurrentStaminaTime(int64_t seconds);
    // Regenerates one point per 180 s since the period began.
    static void resetStamina();
    static void restoreOneStamia();
    static void enterBattle();
    // 0 while the energy covers a battle; else the diamonds of a refill, remembered for
    // `restoreStamina`.
    static int getStamiaRestoreGold();
    static bool restoreStamina();
    static void setStaminaFullRestoreTime();

    // ---- Battle rank and tally ----
    static int getBattleRank() { return s_siBattleRank.get(); }
    static int getBattleExp() { return s_siBattleExp.get(); }
    static int getNextRankExp() { return 100 * getBattleRank(); }
    static int getCurrentRankExp() { return getBattleExp() - 100 * (getBattleRank() - 1); }
    // One call raises the rank by one at most.
    static void addBattleExp(int delta);
    static void upgradeBattleRank();
    static int getRankUpgradeRewardCoin();
    static int getBattleTitleRank();
    static int getBattleWon() { return s_siBattleWon.get(); }
    static void addBattleWon();
    static int getBattleLost() { return s_siBattleLost.get(); }
    static void addBattleLost();
    static int getLocalBattleLevel();
    static void upgradeLocalBattleLevel();
    static bool isBattleModeUnlocked() { return getBossCount() > 0; }

    // ---- Failure mark and recommendation ----
    static void addFailedCount();
    static void clearFailedCount();
    static bool isOkayToShowRecommendation();
    // The first gun above the player's level that is not owned, or -1.
    static int getRecommendGunIndex();

    // ---- Lifetime counters ----
    static int getKills() { return s_siKills.get(); }
    // Also counts towards today's kills.
    static void addKills(int count);
    static int getFatalHits() { return s_siFatalHits.get(); }
    static void addFatalHits(int count);
    static int getHeadShots() { return s_siHeadShots.get(); }
    static void addHeadShots(int count);
    static int getMissionCount() { return s_siMissionCount.get(); }
    static void addMission();
    static int getBossCount() { return s_siBossCount.get(); }
    // Also marks today's boss task done.
    static void addBossCount();
    static int getCurrentCompletedMissionIndex() { return s_siCompletedMissionIndex.get(); }
    // The stored index rises by one, whatever is passed.
    static void setCurrentCompletedMissionIndex(int index);

    // ---- Day and login streak ----
    static bool checkIsNewDay();
    static bool isNewDay() { return s_isNewDay; }
    static int getConsecutiveCount() { return s_siConsecutive.get(); }
    static bool isDailyRewardAchieved() { return s_dailyRewardAchieved; }
    static void setDailyRewardAchieved(bool achieved);
    // Pays the login reward of the streak day once per day.
    static void getDailyReward();

    // ---- Free spins ----
    static bool isFreeSpinUsed(int index);  // the slot machine's three
    static void useFreeSpin(int index);
    static bool isFreeSpinUsed();  // the prize wheel's one
    static void useFreeSpin();

    // ---- Daily tasks: 0 kill 200, 1 kill a boss, 2 win a hero mission, 3 use 3 aid kits,
    //      4 use 3 grenades ----
    static bool isDailyTaskAchieved(int task);
    static float getDailyTaskProgress(int task);
    static bool isDailyTaskRewarded(int task);
    // Pays the task's reward once.
    static void getDailyTaskReward(int task);
    static void addDailyKillCount(int count);
    static void setDailyBossKilled();
    static void setDailyHeroMissionFinished();
    static void addDailyAidCount();
    static void addDailyGrenadeCount();

    // ---- Achievements (a claim stores its flag, then pays twice the table value, once) ----
    static float getKillsAchievementProgress(int row);
    static bool isKillsAchievementAchieved(int row);
    static bool isKillsAchievementRewarded(int row);
    static int getKillsAchievementRewardValue(int row);  // cash
    static void getKillsAchievementReward(int row);
    static bool isBuffAchievementRewarded(int buff);
    static int getBuffAchievementRewardValue(int buff);  // diamonds
    static void getBuffAchievementReward(int buff);
    static bool isGunAchievementRewarded(int row);     // row = gun id - 1
    static int getGunAchievementRewardValue(int row);  // cash
    static void getGunAchievementReward(int row);

    // ---- Badges ----
    static bool isSlotsNew();
    static void setSlotsNewViewed();
    static bool isWeaponNew();
    static void setWeaponNewViewed();
    static void resetWeaponNew();

    // ---- Tutorial flags ----
    static bool isGuideUnlockFinished() { return true; }
    static void finishGuideUnlock();
    static bool isGuideUpgradeFinished() { return true; }
    static void finishGuideUpgrade();
    static bool isGuideAmmoFinished();
    static void finishGuideAmmo();
    static int getGuideAmmoCount();
    static void addGuideAmmoCount();
    static bool isGuideEquipFinished();
    // Also makes the VS-battle introduction due.
    static void finishGuideEquip();
    static bool isGuideMissionFinished();
    static void finishGuideMission();
    static bool isGuideGrenadeFinished();
    static void finishGuideGrenade();
    static bool isGuideAidFinsished();
    static void finishGuideAid();
    static bool isGuideSwitchFinished();
    static void finishGuideSwitch();
    static bool isGuideOverheatFinished();
    static void finishGuideOverheat();
    static bool isGuideShotHeadFinished();
    static void finishGuideShotHead();
    static bool isBattleGuideFinished();
    static void finishBattleGuide();
    static bool isGuideBattleIntroFinished();
    // Also clears "due".
    static void finishGuideBattleIntro();
    static bool isNeedShowBattleIntro();
    static void setBattleIntroNeedShow(bool show);
    static bool isCheckNetworkBeforeBattleGuide();
    static void checkNetworkBeforeBattleGuideDone();

    // ---- Story dialogues ----
    static bool isSecondAreaDialogFinished();
    static void finishSecondAreaDialog();
    static bool isThirdAreaDialogFinished();
    static void finishThirdAreaDialog();
    static bool isFourthAreaDialogFinished();
    static void finishFourthAreaDialog();
    static bool isHammerManDialogFinished();
    static void finishHammerManDialog();
    static int getCommonMissionDialogIndex();
    static void setCommonMissionDialogIndex(int index);
    static void rollbackCommonMissionDialogIndex();
    static int getBossMissionDialogIndex();
    static void setBossMissionDialogIndex(int index);
    static void rollbackBossMissionDialogIndex();
    static bool hasShowTrialGunDefinitely();
    static void finishShowTrialGunDefinitely();

    static std::vector<std::string> s_forbiddenNames;

private:
    Player() = delete;

    static void loadEquipment();
    static void loadDailyValues();
    static void saveInt(const char* key, int value);
    static void saveBool(const char* key, bool value);
    static void addStored(SecureInt& value, const char* key, int delta);

    static SecureInt s_siDiamonds;
    static SecureInt s_siCoin;
    static SecureInt s_siLevel;
    static SecureInt s_siExp;
    static float s_fSensitivity;
    static bool s_soundEnabled;
    static bool s_musicEnabled;
    static std::string s_playerName;

    static SecureInt s_siBuffCount[BUF_COUNT];
    static int s_iEquipUnlockCount;
    static int s_iEquipBuff[EQUIP_SLOT_COUNT];
    static bool s_secondGunUnlocked;
    static SecureInt s_siAid;
    static SecureInt s_siGrenade;
    static bool s_usedAidOrGrenade;
    static int s_iArmorLevel;
    static int s_iArmor;
    static SecureInt s_siStamina;
    static int s_iStaminaRestoreGold;
    static SecureInt s_siBattleRank;
    static SecureInt s_siBattleExp;
    static SecureInt s_siBattleWon;
    static SecureInt s_siBattleLost;

    static SecureInt s_siKills;
    static SecureInt s_siFatalHits;
    static SecureInt s_siHeadShots;
    static SecureInt s_siMissionCount;
    static SecureInt s_siBossCount;
    static SecureInt s_siCompletedMissionIndex;
    static bool s_isNewDay;
    static SecureInt s_siConsecutive;
    static bool s_freeSpinUsed[SLOT_FREE_SPIN_COUNT];
    static bool s_dailyRewardAchieved;
    static SecureInt s_siDailyKills;
    static bool s_dailyBossKilled;
    static bool s_dailyHeroMission;
    static SecureInt s_siDailyAid;
    static SecureInt s_siDailyGrenade;
};
