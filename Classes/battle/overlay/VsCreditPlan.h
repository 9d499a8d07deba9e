#pragma once

// The numbers of a finished VS battle that its result pays from.
struct VsNumbers {
    bool won = false;
    int earned = 0;  // the kills' and head shots' cash paid during the battle
    int vipLevel = 0;
    bool cashBuff = false;
    bool expBuff = false;
    float winScale = 1.f;    // the share of the earnings a won battle keeps
    float loseScale = 0.4f;  // and a lost one
};

// What the VS result credits and shows, worked out before anything is paid: the rank experience,
// the earnings scaled by the outcome in place of the raw ones, a diamond for a win, and the VIP
// bonus on both.
struct VsCreditPlan {
    static constexpr int LOST_RANK_EXP = 2;
    static constexpr int WON_RANK_EXP = 19;

    int rankExpGain = 0;    // what the bar grows by
    int rankExpCredit = 0;  // credited: the gain by the VIP factor, truncated
    int cash = 0;           // shown, and what the battle's earnings become
    int diamonds = 0;
    int cashBonus = 0;  // the VIP shares, rounded up
    int diamondBonus = 0;

    static VsCreditPlan plan(const VsNumbers& numbers);
    // The one change of the cash balance that replaces the battle's raw earnings by the scaled
    // cash: cash - earned, stopped where the balance would go below 0 (earnings spent during the
    // battle cannot be taken back twice, nor kept).
    static int netCashChange(int balance, int cash, int earned);
};
