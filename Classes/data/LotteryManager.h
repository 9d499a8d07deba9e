#pragma once

#include "frame/JsonHelper.h"

class Random;

// The eight sectors of the hub's prize wheel: the weight of each (replaceable by the tuning
// data's "lottery" array) and its prize.
class LotteryManager {
public:
    static constexpr int SECTOR_COUNT = 8;

    enum RewardType {
        REWARD_AID = 0,      // first-aid kits
        REWARD_GRENADE = 1,  // grenades
        REWARD_CASH = 2,
        REWARD_DIAMOND = 3,
    };

    // The elements of "lottery" (at most eight, as integers) replace the weights of sectors 0, 1,
    // ... in order; sectors without an element keep theirs. A negative weight counts as 0.
    static void initProbabilities(const JsonNode& root);

    static int getLotteryProbabilitiy(int sector);
    static int getLotteryReward(int sector);
    static RewardType getLotteryRewardType(int sector);
    static int getTotalProbability();

    // The sector of a draw from 0 to the total weight inclusive: the first sector with a weight
    // whose running sum reaches the draw (sector 7 when none does).
    static int getSectorForDraw(int draw);
    // Draws a sector: nextInt(total + 1) of the stream, so tuned weights keep their odds.
    static int drawSector(Random& random);

    static int m_lotteryProbabilities[SECTOR_COUNT];
    static const int m_lotteryReward[SECTOR_COUNT];
    static const RewardType m_lotteryRewardType[SECTOR_COUNT];

private:
    LotteryManager() = delete;
};
