/*
 * Works out what a finished VS battle pays, and how to swap the raw earnings in the balance for
 * it.
 */
#include "battle/overlay/VsCreditPlan.h"

#include <cmath>
#include <cstdint>

#include "battle/overlay/VipBonus.h"

VsCreditPlan VsCreditPlan::plan(const VsNumbers& in) {
    const VipBonus vip = VipBonus::forLevel(in.vipLevel);
    VsCreditPlan out;
    out.rankExpGain = in.won ? (in.expBuff ? 2 * WON_RANK_EXP : WON_RANK_EXP) : LOST_RANK_EXP;
    out.rankExpCredit = static_cast<int>(static_cast<double>(out.rankExpGain) * vip.expFactor);
    const float scale = in.won ? in.winScale : in.loseScale;
    // Truncated before the buff doubles it: 99 earned at 0.4 gives 39, then 78.
    out.cash = static_cast<int>(static_cast<float>(in.earned) * scale);
    if (in.cashBuff) out.cash *= 2;
    out.diamonds = in.won ? 1 : 0;
    out.cashBonus = static_cast<int>(std::ceil(static_cast<double>(out.cash) * vip.cashRate));
    out.diamondBonus = static_cast<int>(std::ceil(static_cast<double>(out.diamonds) * vip.diamondRate));
    return out;
}

int VsCreditPlan::netCashChange(int balance, int cash, int earned) {
    const int64_t change = static_cast<int64_t>(cash) - earned;
    // With a balance of 30, keeping 40 of 100 earned would change it by -60, so the change stops
    // at -30.
    if (static_cast<int64_t>(balance) + change < 0) return -balance;
    return static_cast<int>(change);
}
