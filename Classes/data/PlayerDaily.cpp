// The lifetime counters, the day with its login streak and daily tasks, the achievements, the
// badges and the tutorial and dialogue flags of the profile.
#include <algorithm>

#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"
#include "frame/Preferences.h"

const int Player::LOGIN_REWARD[6] = {2500, 5000, 10000, 15000, 20000, 10};
const int Player::DAILY_TASK_REWARD[DAILY_TASK_COUNT] = {2200, 4400, 8800, 8, 13};
// Rows 0-5 are totals of kills and rows 6-9 of boss kills, as killsAchievementCount() picks them.
// No entry may be 0, since getKillsAchievementProgress() divides by it.
const int Player::ACHIEVEMENT_KILLS_COUNT[KILLS_ACHIEVEMENT_COUNT] = {1,    52, 220, 510, 2200,
                                                                      5200, 1,  6,   22,  48};
// Half of what is paid: getKillsAchievementRewardValue() doubles the entry, so row 0 pays 1200.
// The buff and gun tables below work the same way.
const int Player::ACHIEVEMENT_KILLS_REWARD[KILLS_ACHIEVEMENT_COUNT] = {600,   1200, 3200,  5200,  12000,
                                                                       24000, 1800, 48000, 12000, 55000};
const int Player::ACHIEVEMENT_BUFF_REWARD[BUF_COUNT] = {120, 60, 40, 3, 3, 3, 3, 3};
const int Player::ACHIEVEMENT_GUN_REWRAD[GUN_ACHIEVEMENT_COUNT] = {1200,  2600,  3200,   4600,  10000, 14000,
                                                                   28000, 24000, 29000,  34000, 58000, 52000,
                                                                   64000, 88000, 120000, 160000};

SecureInt Player::s_siKills(0);
SecureInt Player::s_siFatalHits(0);
SecureInt Player::s_siHeadShots(0);
SecureInt Player::s_siMissionCount(0);
SecureInt Player::s_siBossCount(0);
SecureInt Player::s_siCompletedMissionIndex(0);
bool Player::s_isNewDay = false;
SecureInt Player::s_siConsecutive(0);
// A cached copy of the three stored slot-spin flags; the indexed isFreeSpinUsed() reads this copy
// alone, so each change must reach both.
bool Player::s_freeSpinUsed[SLOT_FREE_SPIN_COUNT] = {};
bool Player::s_dailyRewardAchieved = false;
SecureInt Player::s_siDailyKills(0);
bool Player::s_dailyBossKilled = false;
bool Player::s_dailyHeroMission = false;
SecureInt Player::s_siDailyAid(0);
SecureInt Player::s_siDailyGrenade(0);

namespace {
Preferences* prefs() {
    return Preferences::getInstance();
}

bool flag(const char* key, bool defaultValue = false) {
    return prefs()->getBoolForKey(key, defaultValue);
}

// The index becomes part of the key unchecked, so callers keep it in range. Nothing is cached
// here: each call reads the store.
bool indexedFlag(const char* format, int index) {
    return prefs()->getBoolForKey(SaveStore::key(format, index), false);
}

void setIndexedFlag(const char* format, int index, bool value) {
    prefs()->setBoolForKey(SaveStore::key(format, index), value);
}

// Stands first in the conditions that use it, so a bad index ends the test before a table or key
// is touched.
bool inRange(int value, int count) {
    return value >= 0 && value < count;
}
}  // namespace

// The counters are held between 0 and their targets, as the add methods store them. The day is not
// looked at here; checkIsNewDay() clears values left from an earlier day.
void Player::loadDailyValues() {
    s_dailyRewardAchieved = flag(SaveKeys::DAILY_REWARD_ACHIEVED);
    s_siDailyKills = SaveStore::getBoundedInt(SaveKeys::DAILY_KILL_ZOMBIE_COUNT, 0, 0, DAILY_KILL_TARGET);
    s_dailyBossKilled = flag(SaveKeys::DAILY_BOSS_KILLED);
    s_dailyHeroMission = flag(SaveKeys::DAILY_HERO_MISSION_FINISHED);
    s_siDailyAid = SaveStore::getBoundedInt(SaveKeys::DAILY_AID_COUNT, 0, 0, DAILY_ITEM_TARGET);
    s_siDailyGrenade = SaveStore::getBoundedInt(SaveKeys::DAILY_GRENADE_COUNT, 0, 0, DAILY_ITEM_TARGET);
}

// ---- Lifetime counters ----

void Player::addKills(int count) {
    addStored(s_siKills, SaveKeys::KILLS, count);
    addDailyKillCount(count);
}

void Player::addFatalHits(int count) {
    addStored(s_siFatalHits, SaveKeys::FATAL_HITS, count);
}

void Player::addHeadShots(int count) {
    addStored(s_siHeadShots, SaveKeys::HEADSHOTS, count);
}

void Player::addMission() {
    addStored(s_siMissionCount, SaveKeys::MISSION_COUNT, 1);
}

void Player::addBossCount() {
    addStored(s_siBossCount, SaveKeys::BOSS_COUNT, 1);
    setDailyBossKilled();
}

void Player::setCurrentCompletedMissionIndex(int) {
    addStored(s_siCompletedMissionIndex, SaveKeys::COMPLETED_MISSION_INDEX, 1);
}

// ---- Day and login streak ----

bool Player::checkIsNewDay() {
    // Streak and spin flags are loaded before the early return below, so a second start on the
    // same day has them too. The streak is also needed as the base for the +1.
    s_siConsecutive = SaveStore::getBoundedInt(SaveKeys::CONSECUTIVE_COUNT, 0, 0, STREAK_MAX);
    for (int i = 0; i < SLOT_FREE_SPIN_COUNT; ++i)
        s_freeSpinUsed[i] = indexedFlag(SaveKeys::FREESPIN_USED_N, i);

    const int64_t now = WallClock::now();
    const WallClock::Date today = WallClock::localDate(now);
    const int lastYear = prefs()->getIntForKey(SaveKeys::LAST_YEAR, 0);
    const int lastDay = prefs()->getIntForKey(SaveKeys::LAST_DAY, 0);
    // Day 1 of a later year is new although 1 is less than 365. An equal or earlier date is not
    // new and leaves the stored date alone, so a clock set back resets nothing. With nothing
    // stored both parts are 0, and the first start counts as new.
    const bool newDay = today.year > lastYear || (today.year == lastYear && today.dayOfYear > lastDay);
    if (!newDay) return false;
    // The streak test below still needs the old date, which it takes from lastYear and lastDay,
    // not from the store.
    saveInt(SaveKeys::LAST_YEAR, today.year);
    saveInt(SaveKeys::LAST_DAY, today.dayOfYear);

    // The streak goes on only after a start on the calendar day before today.
    const WallClock::Date yesterday = WallClock::localDayBefore(now);
    // A streak of 2 becomes 3, and 5 stays 5 because min(6, 5) is 5. A gap, or a first start,
    // begins again at 1.
    if (yesterday.year == lastYear && yesterday.dayOfYear == lastDay)
        s_siConsecutive = std::min(getConsecutiveCount() + 1, STREAK_MAX);
    else
        s_siConsecutive = 1;
    saveInt(SaveKeys::CONSECUTIVE_COUNT, getConsecutiveCount());

    // Memory and store are cleared together here and for the counters below; clearing the store
    // alone would leave yesterday's values in use until the next load.
    for (int i = 0; i < SLOT_FREE_SPIN_COUNT; ++i) {
        s_freeSpinUsed[i] = false;
        setIndexedFlag(SaveKeys::FREESPIN_USED_N, i, false);
    }
    saveBool(SaveKeys::SLOTS_NEW, true);
    // The wheel's spin and the task claims have no cached copy, so writing the store is enough.
    saveBool(SaveKeys::DAILY_FREESPIN_USED, false);
    setDailyRewardAchieved(false);
    s_siDailyKills = 0;
    saveInt(SaveKeys::DAILY_KILL_ZOMBIE_COUNT, 0);
    s_dailyBossKilled = false;
    saveBool(SaveKeys::DAILY_BOSS_KILLED, false);
    s_dailyHeroMission = false;
    saveBool(SaveKeys::DAILY_HERO_MISSION_FINISHED, false);
    s_siDailyAid = 0;
    saveInt(SaveKeys::DAILY_AID_COUNT, 0);
    s_siDailyGrenade = 0;
    saveInt(SaveKeys::DAILY_GRENADE_COUNT, 0);
    // Without this, a claim made yesterday would block today's reward in getDailyTaskReward().
    for (int task = 0; task < DAILY_TASK_COUNT; ++task)
        setIndexedFlag(SaveKeys::DAILY_TASK_REWARDED_N, task, false);
    // init() keeps the result in s_isNewDay. The date is stored by now, so another call today
    // returns false and resets nothing.
    return true;
}

void Player::setDailyRewardAchieved(bool achieved) {
    s_dailyRewardAchieved = achieved;
    saveBool(SaveKeys::DAILY_REWARD_ACHIEVED, achieved);
}

void Player::getDailyReward() {
    // Cleared even when the reward was already taken, so isNewDay() turns false after any call.
    s_isNewDay = false;
    if (s_dailyRewardAchieved) return;
    s_dailyRewardAchieved = true;
    // The clamp keeps the index valid when the streak is 0. Day 3 pays LOGIN_REWARD[2] = 10000
    // cash; day 5 pays 20000 cash and the 10 diamonds in the last entry, and does so again on
    // every further day of the streak.
    const int day = std::clamp(getConsecutiveCount(), 1, STREAK_MAX);
    changeCoin(LOGIN_REWARD[day - 1], true);
    if (day == STREAK_MAX) changeDiamond(LOGIN_REWARD[STREAK_MAX]);
    saveBool(SaveKeys::DAILY_REWARD_ACHIEVED, true);
}

// ---- Free spins ----

bool Player::isFreeSpinUsed(int index) {
    return inRange(index, SLOT_FREE_SPIN_COUNT) && s_freeSpinUsed[index];
}

void Player::useFreeSpin(int index) {
    if (!inRange(index, SLOT_FREE_SPIN_COUNT)) return;
    s_freeSpinUsed[index] = true;
    setIndexedFlag(SaveKeys::FREESPIN_USED_N, index, true);
}

bool Player::isFreeSpinUsed() {
    return flag(SaveKeys::DAILY_FREESPIN_USED);
}

void Player::useFreeSpin() {
    saveBool(SaveKeys::DAILY_FREESPIN_USED, true);
}

// ---- Daily tasks ----

bool Player::isDailyTaskAchieved(int task) {
    switch (task) {
        case 0:
            return s_siDailyKills >= DAILY_KILL_TARGET;
        case 1:
            return s_dailyBossKilled;
        case 2:
            return s_dailyHeroMission;
        case 3:
            return s_siDailyAid >= DAILY_ITEM_TARGET;
        case 4:
            return s_siDailyGrenade >= DAILY_ITEM_TARGET;
        default:
            return false;
    }
}

// The counters stop at their targets, so the fraction stays between 0 and 1: 50 kills give 0.25.
// The casts prevent integer division, which would give 0 until the target is reached. Tasks 1 and
// 2 are done or not done and have no fraction; isDailyTaskAchieved() tells their state.
float Player::getDailyTaskProgress(int task) {
    switch (task) {
        case 0:
            return static_cast<float>(s_siDailyKills.get()) / DAILY_KILL_TARGET;
        case 3:
            return static_cast<float>(s_siDailyAid.get()) / DAILY_ITEM_TARGET;
        case 4:
            return static_cast<float>(s_siDailyGrenade.get()) / DAILY_ITEM_TARGET;
        default:
            return 0.f;
    }
}

bool Player::isDailyTaskRewarded(int task) {
    return inRange(task, DAILY_TASK_COUNT) && indexedFlag(SaveKeys::DAILY_TASK_REWARDED_N, task);
}

// The claim is stored before the payment, so a repeated call finds the flag and pays nothing.
// Whether the task is done is not tested here; isDailyTaskAchieved() answers that.
void Player::getDailyTaskReward(int task) {
    if (!inRange(task, DAILY_TASK_COUNT) || isDailyTaskRewarded(task)) return;
    setIndexedFlag(SaveKeys::DAILY_TASK_REWARDED_N, task, true);
    if (task <= 2)
        changeCoin(DAILY_TASK_REWARD[task], true);
    else
        changeDiamond(DAILY_TASK_REWARD[task]);
}

void Player::addDailyKillCount(int count) {
    // With 150 kills today, 80 more make 230, stored as 200. cappedAdd() guards the sum against
    // overflow before the clamp sees it.
    s_siDailyKills = std::clamp(SaveStore::cappedAdd(s_siDailyKills.get(), count), 0, DAILY_KILL_TARGET);
    saveInt(SaveKeys::DAILY_KILL_ZOMBIE_COUNT, s_siDailyKills.get());
}

void Player::setDailyBossKilled() {
    s_dailyBossKilled = true;
    saveBool(SaveKeys::DAILY_BOSS_KILLED, true);
}

void Player::setDailyHeroMissionFinished() {
    s_dailyHeroMission = true;
    saveBool(SaveKeys::DAILY_HERO_MISSION_FINISHED, true);
}

void Player::addDailyAidCount() {
    // The count is 3 at most, so the +1 cannot overflow, and uses beyond the third leave it at 3.
    s_siDailyAid = std::min(s_siDailyAid.get() + 1, DAILY_ITEM_TARGET);
    saveInt(SaveKeys::DAILY_AID_COUNT, s_siDailyAid.get());
}

void Player::addDailyGrenadeCount() {
    s_siDailyGrenade = std::min(s_siDailyGrenade.get() + 1, DAILY_ITEM_TARGET);
    saveInt(SaveKeys::DAILY_GRENADE_COUNT, s_siDailyGrenade.get());
}

// ---- Achievements ----

namespace {
// Expects a row already checked by the caller: anything below 6 yields kills, anything else boss
// kills.
int killsAchievementCount(int row) {
    return row < 6 ? Player::getKills() : Player::getBossCount();
}
}  // namespace

float Player::getKillsAchievementProgress(int row) {
    if (!inRange(row, KILLS_ACHIEVEMENT_COUNT)) return 0.f;
    // Row 2 needs 220 kills: 110 give 0.5, and 300 are cut from about 1.36 to 1.
    return std::min(1.f, static_cast<float>(killsAchievementCount(row)) / ACHIEVEMENT_KILLS_COUNT[row]);
}

bool Player::isKillsAchievementAchieved(int row) {
    return inRange(row, KILLS_ACHIEVEMENT_COUNT) &&
           killsAchievementCount(row) >= ACHIEVEMENT_KILLS_COUNT[row];
}

bool Player::isKillsAchievementRewarded(int row) {
    return inRange(row, KILLS_ACHIEVEMENT_COUNT) && indexedFlag(SaveKeys::ACHIEVEMENT_KILLS_N, row);
}

int Player::getKillsAchievementRewardValue(int row) {
    return inRange(row, KILLS_ACHIEVEMENT_COUNT) ? 2 * ACHIEVEMENT_KILLS_REWARD[row] : 0;
}

// Claims last beyond the day: checkIsNewDay() clears the task flags but not these. The flag is
// written before the cash is added, and the buff and gun claims below keep the same order.
void Player::getKillsAchievementReward(int row) {
    if (!inRange(row, KILLS_ACHIEVEMENT_COUNT) || isKillsAchievementRewarded(row)) return;
    setIndexedFlag(SaveKeys::ACHIEVEMENT_KILLS_N, row, true);
    changeCoin(getKillsAchievementRewardValue(row), true);
}

bool Player::isBuffAchievementRewarded(int buff) {
    return inRange(buff, BUF_COUNT) && indexedFlag(SaveKeys::ACHIEVEMENT_BUFF_N, buff);
}

int Player::getBuffAchievementRewardValue(int buff) {
    return inRange(buff, BUF_COUNT) ? 2 * ACHIEVEMENT_BUFF_REWARD[buff] : 0;
}

void Player::getBuffAchievementReward(int buff) {
    if (!inRange(buff, BUF_COUNT) || isBuffAchievementRewarded(buff)) return;
    setIndexedFlag(SaveKeys::ACHIEVEMENT_BUFF_N, buff, true);
    // Diamonds here, where the other two achievement kinds pay cash; buff 0 gives 2 * 120 = 240.
    changeDiamond(getBuffAchievementRewardValue(buff));
}

bool Player::isGunAchievementRewarded(int row) {
    return inRange(row, GUN_ACHIEVEMENT_COUNT) && indexedFlag(SaveKeys::ACHIEVEMENT_GUN_NN, row);
}

int Player::getGunAchievementRewardValue(int row) {
    return inRange(row, GUN_ACHIEVEMENT_COUNT) ? 2 * ACHIEVEMENT_GUN_REWRAD[row] : 0;
}

void Player::getGunAchievementReward(int row) {
    if (!inRange(row, GUN_ACHIEVEMENT_COUNT) || isGunAchievementRewarded(row)) return;
    setIndexedFlag(SaveKeys::ACHIEVEMENT_GUN_NN, row, true);
    changeCoin(getGunAchievementRewardValue(row), true);
}

// ---- Badges ----

bool Player::isSlotsNew() {
    // The fallback is false; checkIsNewDay() turns the badge on for each new day.
    return flag(SaveKeys::SLOTS_NEW);
}

void Player::setSlotsNewViewed() {
    saveBool(SaveKeys::SLOTS_NEW, false);
}

bool Player::isWeaponNew() {
    // Unlike the slots badge, the fallback is true, so a new profile shows it before anything is
    // stored.
    return flag(SaveKeys::WEAPON_NEW, true);
}

void Player::setWeaponNewViewed() {
    saveBool(SaveKeys::WEAPON_NEW, false);
}

void Player::resetWeaponNew() {
    saveBool(SaveKeys::WEAPON_NEW, true);
}

// ---- Tutorial flags ----

void Player::finishGuideUnlock() {
    saveBool(SaveKeys::GUIDE_UNLOCK, true);
}

void Player::finishGuideUpgrade() {
    saveBool(SaveKeys::GUIDE_UPGRADE, true);
}

bool Player::isGuideAmmoFinished() {
    // The tutorial and dialogue flags from here on live in the store alone. A missing key means
    // not finished, and the daily reset leaves them as they are.
    return flag(SaveKeys::GUIDE_AMMO);
}

void Player::finishGuideAmmo() {
    saveBool(SaveKeys::GUIDE_AMMO, true);
}

int Player::getGuideAmmoCount() {
    return prefs()->getIntForKey(SaveKeys::GUIDE_AMMO_COUNT, 0);
}

void Player::addGuideAmmoCount() {
    saveInt(SaveKeys::GUIDE_AMMO_COUNT, SaveStore::cappedAdd(getGuideAmmoCount(), 1));
}

bool Player::isGuideEquipFinished() {
    return flag(SaveKeys::GUIDE_EQUIP);
}

void Player::finishGuideEquip() {
    saveBool(SaveKeys::GUIDE_EQUIP, true);
    setBattleIntroNeedShow(true);
}

bool Player::isGuideMissionFinished() {
    return flag(SaveKeys::GUIDE_MISSION);
}

void Player::finishGuideMission() {
    saveBool(SaveKeys::GUIDE_MISSION, true);
}

bool Player::isGuideGrenadeFinished() {
    return flag(SaveKeys::GUIDE_GRENADE);
}

void Player::finishGuideGrenade() {
    saveBool(SaveKeys::GUIDE_GRENADE, true);
}

bool Player::isGuideAidFinsished() {
    return flag(SaveKeys::GUIDE_AID);
}

void Player::finishGuideAid() {
    saveBool(SaveKeys::GUIDE_AID, true);
}

bool Player::isGuideSwitchFinished() {
    return flag(SaveKeys::GUIDE_SWITCH);
}

void Player::finishGuideSwitch() {
    saveBool(SaveKeys::GUIDE_SWITCH, true);
}

bool Player::isGuideOverheatFinished() {
    return flag(SaveKeys::GUIDE_OVERHEAT);
}

void Player::finishGuideOverheat() {
    saveBool(SaveKeys::GUIDE_OVERHEAT, true);
}

bool Player::isGuideShotHeadFinished() {
    return flag(SaveKeys::GUIDE_SHOT_HEAD);
}

void Player::finishGuideShotHead() {
    saveBool(SaveKeys::GUIDE_SHOT_HEAD, true);
}

bool Player::isBattleGuideFinished() {
    return flag(SaveKeys::GUIDE_BATTLE);
}

void Player::finishBattleGuide() {
    saveBool(SaveKeys::GUIDE_BATTLE, true);
}

bool Player::isGuideBattleIntroFinished() {
    return flag(SaveKeys::GUIDE_BATTLE_INTRO);
}

void Player::finishGuideBattleIntro() {
    // Finished and due are separate keys, so both must change: setting the first alone would leave
    // isNeedShowBattleIntro() true.
    saveBool(SaveKeys::GUIDE_BATTLE_INTRO, true);
    setBattleIntroNeedShow(false);
}

bool Player::isNeedShowBattleIntro() {
    return flag(SaveKeys::GUIDE_BATTLE_INTRO_SHOW);
}

void Player::setBattleIntroNeedShow(bool show) {
    saveBool(SaveKeys::GUIDE_BATTLE_INTRO_SHOW, show);
}

bool Player::isCheckNetworkBeforeBattleGuide() {
    return flag(SaveKeys::CHECK_NETWORK_BEFORE_BATTLE_GUIDE);
}

void Player::checkNetworkBeforeBattleGuideDone() {
    saveBool(SaveKeys::CHECK_NETWORK_BEFORE_BATTLE_GUIDE, true);
}

// ---- Story dialogues ----

bool Player::isSecondAreaDialogFinished() {
    return flag(SaveKeys::SECOND_AREA_DIALOG);
}

void Player::finishSecondAreaDialog() {
    saveBool(SaveKeys::SECOND_AREA_DIALOG, true);
}

bool Player::isThirdAreaDialogFinished() {
    return flag(SaveKeys::THIRD_AREA_DIALOG);
}

void Player::finishThirdAreaDialog() {
    saveBool(SaveKeys::THIRD_AREA_DIALOG, true);
}

bool Player::isFourthAreaDialogFinished() {
    return flag(SaveKeys::FOURTH_AREA_DIALOG);
}

void Player::finishFourthAreaDialog() {
    saveBool(SaveKeys::FOURTH_AREA_DIALOG, true);
}

bool Player::isHammerManDialogFinished() {
    return flag(SaveKeys::HAMMER_MAN_DIALOG);
}

void Player::finishHammerManDialog() {
    saveBool(SaveKeys::HAMMER_MAN_DIALOG, true);
}

int Player::getCommonMissionDialogIndex() {
    // Starts at 2 when nothing is stored, so a first rollback would store 1.
    return prefs()->getIntForKey(SaveKeys::COMMON_MISSION_DIALOG_INDEX, 2);
}

void Player::setCommonMissionDialogIndex(int index) {
    saveInt(SaveKeys::COMMON_MISSION_DIALOG_INDEX, index);
}

void Player::rollbackCommonMissionDialogIndex() {
    // Goes back one from the stored index, so each call undoes one step and two calls undo two.
    saveInt(SaveKeys::COMMON_MISSION_DIALOG_INDEX, getCommonMissionDialogIndex() - 1);
}

int Player::getBossMissionDialogIndex() {
    // Counts apart from the common dialogue index, with its own start of 4.
    return prefs()->getIntForKey(SaveKeys::BOSS_MISSION_DIALOG_INDEX, 4);
}

void Player::setBossMissionDialogIndex(int index) {
    saveInt(SaveKeys::BOSS_MISSION_DIALOG_INDEX, index);
}

void Player::rollbackBossMissionDialogIndex() {
    saveInt(SaveKeys::BOSS_MISSION_DIALOG_INDEX, getBossMissionDialogIndex() - 1);
}

bool Player::hasShowTrialGunDefinitely() {
    return flag(SaveKeys::SHOW_TRIAL_GUN_DEFINITELY);
}

void Player::finishShowTrialGunDefinitely() {
    saveBool(SaveKeys::SHOW_TRIAL_GUN_DEFINITELY, true);
}
