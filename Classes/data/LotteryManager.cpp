/*
 * Holds the wheel's weights and prizes and turns a random number into a sector.
 * initProbabilities() may replace the shared static weights, and getTotalProbability(),
 * getSectorForDraw() and drawSector() read them afresh, so draws after tuning follow the new odds.
 * Rewards and their types are fixed and matched to the weights by sector index.
 */
#include "data/LotteryManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "frame/Random.h"

int LotteryManager::m_lotteryProbabilities[SECTOR_COUNT] = {7, 10, 400, 200, 80, 2, 1, 100};
const int LotteryManager::m_lotteryReward[SECTOR_COUNT] = {1, 1, 1000, 5000, 10, 50, 100, 10000};
const LotteryManager::RewardType LotteryManager::m_lotteryRewardType[SECTOR_COUNT] = {
    REWARD_AID,     REWARD_GRENADE, REWARD_CASH,    REWARD_CASH,
    REWARD_DIAMOND, REWARD_DIAMOND, REWARD_DIAMOND, REWARD_CASH,
};

namespace {
bool isSector(int sector) {
    return sector >= 0 && sector < LotteryManager::SECTOR_COUNT;
}
}  // namespace

void LotteryManager::initProbabilities(const JsonNode& root) {
    const JsonNode& weights = JsonHelper::optArray(root, "lottery");
    for (std::size_t i = 0; i < weights.size() && i < SECTOR_COUNT; ++i) {
        // A skipped element still uses up its index, so its sector keeps the weight it had.
        if (!weights[i].is_number()) continue;
        const double weight = std::trunc(weights[i].get<double>());
        if (weight < 0) engine::log("lottery", "weight %g of sector %zu counts as 0", weight, i);
        // Summed into an int, so each weight stays well below INT_MAX / 8.
        m_lotteryProbabilities[i] =
            static_cast<int>(std::clamp(weight, 0.0, static_cast<double>(INT_MAX / 16)));
    }
}

int LotteryManager::getLotteryProbabilitiy(int sector) {
    return isSector(sector) ? m_lotteryProbabilities[sector] : 0;
}

int LotteryManager::getLotteryReward(int sector) {
    return isSector(sector) ? m_lotteryReward[sector] : 0;
}

LotteryManager::RewardType LotteryManager::getLotteryRewardType(int sector) {
    return isSector(sector) ? m_lotteryRewardType[sector] : REWARD_CASH;
}

int LotteryManager::getTotalProbability() {
    int total = 0;
    for (int weight : m_lotteryProbabilities)
        total += weight;
    return total;
}

int LotteryManager::getSectorForDraw(int draw) {
    int sum = 0;
    for (int sector = 0; sector < SECTOR_COUNT; ++sector) {
        sum += m_lotteryProbabilities[sector];
        // With the starting weights the sums run 7, 17, 417, 617, so draw 417 gives sector 2 and
        // 418 sector 3. The weight test matters for draw 0, which would otherwise match a leading
        // sector of weight 0.
        if (m_lotteryProbabilities[sector] > 0 && sum >= draw) return sector;
    }
    return SECTOR_COUNT - 1;
}

int LotteryManager::drawSector(Random& random) {
    return getSectorForDraw(random.nextInt(getTotalProbability() + 1));
}
