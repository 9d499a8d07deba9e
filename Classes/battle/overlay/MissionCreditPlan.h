#pragma once

// The numbers of a finished single mission that its result pays from.
struct MissionNumbers {
    bool won = false;
    int missionExp = 0;
    int killExp = 0;
    int cashReward = 0;
    int coinReward = 0;      // paid as diamonds
    int killReward = 0;      // cash the kills paid during the battle
    int headShotReward = 0;  // cash the head shots paid during the battle
    int vipLevel = 0;
    bool fullHp = false;  // the battle ended at full hit points
    bool cashBuff = false;
    bool expBuff = false;
};

// What the mission result credits and shows, worked out before anything is paid. The result
// applies it in this order: the experience credits, the mission's cash and diamonds (won only),
// the cash buff's repeat of the earnings, the VIP bonus.
struct MissionCreditPlan {
    int expGain = 0;     // what the bar grows by: the gain, twice under the experience buff
    int expCredit = 0;   // one experience credit (the gain by the VIP factor, truncated)
    int expCredits = 0;  // how often it is credited: 0, 1, or 2 under the experience buff
    int cashReward = 0;  // the mission's cash, 6 % more at full hit points
    int diamondReward = 0;
    int cashBuffCredit = 0;  // credited once more under the cash buff: the earnings so far
    int shownCash = 0;       // everything the battle earned, doubled under the cash buff
    int shownDiamonds = 0;
    int cashBonus = 0;  // the VIP shares, rounded up
    int diamondBonus = 0;

    static MissionCreditPlan plan(const MissionNumbers& numbers);
};
