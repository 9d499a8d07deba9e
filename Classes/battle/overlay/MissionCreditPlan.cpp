/*
 * Turns the numbers of a finished mission into the amounts to credit and to show, without paying
 * anything itself. The order of the cash steps matters: the cash buff doubles the sum shown so
 * far, and the VIP share is then taken from the doubled sum. VipBonus supplies the rates.
 */
#include "battle/overlay/MissionCreditPlan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "battle/overlay/VipBonus.h"

namespace {
int ceilOf(int amount, double rate) {
    return static_cast<int>(std::ceil(static_cast<double>(amount) * rate));
}

// Player::FULL_HP_BONUS (1.06) in whole hundredths, so that halves round away from zero exactly.
int withFullHpBonus(int cash) {
    // Widened before multiplying, because cash above about 20 million times 106 would overflow an
    // int. Cash of 25 gives 2650, which rounds to 27.
    const int64_t hundredths = static_cast<int64_t>(cash) * 106;
    const int64_t rounded = hundredths >= 0 ? (hundredths + 50) / 100 : (hundredths - 50) / 100;
    return static_cast<int>(std::min<int64_t>(rounded, INT_MAX));
}
}  // namespace

MissionCreditPlan MissionCreditPlan::plan(const MissionNumbers& in) {
    const VipBonus vip = VipBonus::forLevel(in.vipLevel);
    MissionCreditPlan out;
    // A lost mission earns the kills' experience only, and the buff does not double it.
    const int gain = in.won ? in.missionExp + in.killExp : in.killExp;
    const bool doubled = in.won && in.expBuff;
    out.expGain = doubled ? 2 * gain : gain;
    // Taken from the undoubled gain, since the buff is paid by crediting twice: 33 at a factor of
    // 1.2 gives 39 a credit, 78 in all.
    out.expCredit = static_cast<int>(static_cast<double>(gain) * vip.expFactor);
    out.expCredits = gain > 0 ? (doubled ? 2 : 1) : 0;

    const int battleCash = in.killReward + in.headShotReward;
    if (in.won) {
        out.cashReward = in.fullHp ? withFullHpBonus(in.cashReward) : in.cashReward;
        out.diamondReward = in.coinReward;
        out.shownCash = out.cashReward + battleCash;
        out.shownDiamonds = in.coinReward;
    } else {
        out.shownCash = battleCash;
    }
    if (in.cashBuff) {
        out.cashBuffCredit = out.shownCash;
        out.shownCash *= 2;
    }
    out.cashBonus = ceilOf(out.shownCash, vip.cashRate);
    out.diamondBonus = ceilOf(out.shownDiamonds, vip.diamondRate);
    return out;
}
