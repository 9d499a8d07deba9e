/*
 * Maps a row of the achievement list to the calls that answer for it. kindOf() and indexOf() split
 * the row number into a kind and an index within that kind; the other methods switch on the kind
 * and ask Player, GunData or MenuText. No state is kept here, so a call reads the records afresh.
 */
#include "menu/AchievementRows.h"

#include <cstdio>

#include "data/GunData.h"
#include "data/Player.h"
#include "menu/MenuText.h"

namespace {
std::string numberedText(const char* format, int number) {
    // The key has to fit in 48 bytes with its terminator; snprintf cuts a longer one.
    char key[48];
    std::snprintf(key, sizeof key, format, number);
    return MenuText::get(key);
}
}  // namespace

AchievementRows::Kind AchievementRows::kindOf(int row) {
    return row < KILL_FIRST ? GUN : row < BUFF_FIRST ? KILLS : BUFF;
}

int AchievementRows::indexOf(int row) {
    // Row 18 becomes kill index 2 and row 26 becomes buff 0.
    return row < KILL_FIRST ? row : row < BUFF_FIRST ? row - KILL_FIRST : row - BUFF_FIRST;
}

int AchievementRows::gunLevel(int row) {
    // Gun ids start at 1, so row 0 asks for gun 1; without a record the level counts as 0.
    GunData* gun = GunData::create(static_cast<GUN_ID>(row + 1));
    return gun ? gun->getLevel() : 0;
}

bool AchievementRows::isClaimed(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN:
            return Player::isGunAchievementRewarded(i);
        case KILLS:
            return Player::isKillsAchievementRewarded(i);
        case BUFF:
            return Player::isBuffAchievementRewarded(i);
    }
    return false;
}

bool AchievementRows::isAchieved(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN:
            return gunLevel(row) == GUN_MAX_LEVEL;
        case KILLS:
            return Player::isKillsAchievementAchieved(i);
        case BUFF:
            return Player::isBuffUnlocked(i);
    }
    return false;
}

int AchievementRows::firstClaimable() {
    // Scans in list order, so a claimable gun row wins over a kill or buff row.
    for (int row = 0; row < ROW_COUNT; ++row)
        if (isClaimable(row)) return row;
    return -1;
}

int AchievementRows::rewardOf(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN:
            return Player::getGunAchievementRewardValue(i);
        case KILLS:
            return Player::getKillsAchievementRewardValue(i);
        case BUFF:
            return Player::getBuffAchievementRewardValue(i);
    }
    return 0;
}

void AchievementRows::claim(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN:
            Player::getGunAchievementReward(i);
            break;
        case KILLS:
            Player::getKillsAchievementReward(i);
            break;
        case BUFF:
            Player::getBuffAchievementReward(i);
            break;
    }
}

std::string AchievementRows::title(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN: {
            GunData* gun = GunData::create(static_cast<GUN_ID>(row + 1));
            return gun ? gun->getGunName() : std::string();
        }
        case KILLS:
            // Kill texts are numbered from 1 and buff texts from 0: row 16 reads
            // achievement_kill_01, row 26 reads achievement_buff_00.
            return numberedText("achievement_kill_%02d", i + 1);
        case BUFF:
            return numberedText("achievement_buff_%02d", i);
    }
    return std::string();
}

std::string AchievementRows::description(int row) {
    const int i = indexOf(row);
    switch (kindOf(row)) {
        case GUN:
            return MenuText::get("achievement_gun");
        case KILLS:
            return numberedText("achievement_kill_%02d_d", i + 1);
        case BUFF:
            return numberedText("achievement_buff_%02d_d", i);
    }
    return std::string();
}

float AchievementRows::progress(int row) {
    switch (kindOf(row)) {
        case GUN:
            // Both sides are cast so that level 2 of 3 gives about 0.67 and not the 0 of an
            // integer division.
            return static_cast<float>(gunLevel(row)) / static_cast<float>(GUN_MAX_LEVEL);
        case KILLS:
            return Player::getKillsAchievementProgress(indexOf(row));
        case BUFF:
            return 0.f;
    }
    return 0.f;
}
