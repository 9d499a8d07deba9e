#pragma once

#include <string>

// The 34 achievements of the profile's achievement list, in list order: rows 0-15 the guns (at
// their last upgrade level), 16-25 the kill counts, 26-33 the buffs (unlocked). A row is
// claimable when it is achieved and its reward is not taken yet; the list's jump and the
// profile badges both look for the first such row.
class AchievementRows {
public:
    static constexpr int ROW_COUNT = 34;
    static constexpr int KILL_FIRST = 16;
    static constexpr int BUFF_FIRST = 26;

    enum Kind { GUN, KILLS, BUFF };

    static Kind kindOf(int row);
    // The index the profile knows the row by: gun id - 1, kill index or buff.
    static int indexOf(int row);

    static bool isClaimed(int row);
    static bool isAchieved(int row);
    static bool isClaimable(int row) { return isAchieved(row) && !isClaimed(row); }
    // The first claimable row, or -1.
    static int firstClaimable();

    // The doubled reward shown and paid: diamonds for the buff rows, cash otherwise.
    static int rewardOf(int row);
    static bool paysDiamonds(int row) { return kindOf(row) == BUFF; }
    // Stores the claim and pays (once).
    static void claim(int row);

    static std::string title(int row);
    static std::string description(int row);
    // 0 to 1 while locked; buff rows have none (0).
    static float progress(int row);
    // A gun row's upgrade level (0-3).
    static int gunLevel(int row);
};
