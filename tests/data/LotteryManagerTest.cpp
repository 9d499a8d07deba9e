/*
 * Tests how LotteryManager maps a drawn number to one of eight sectors, what each sector pays, and
 * how tuning data changes the weights. The weights are static, so each initProbabilities call in a
 * test builds on the one before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "DataTest.h"
#include "data/LotteryManager.h"
#include "frame/Random.h"

namespace {

using LotteryManagerTest = DataTest;

TEST_F(LotteryManagerTest, TheDefaultWeightsSplitDrawsFromZeroTo800) {
    EXPECT_EQ(LotteryManager::getTotalProbability(), 800);
    const struct {
        int draw;
        int sector;
    } cases[] = {{0, 0},   {7, 0},   {8, 1},   {17, 1},  {18, 2},  {417, 2}, {418, 3},
                 {697, 4}, {698, 5}, {699, 5}, {700, 6}, {701, 7}, {800, 7}, {801, 7}};
    // The upper bound of a sector is inclusive. The weights add up to 417 after sector 2, 697
    // after sector 4 and 800 at the end, so draw 417 is still sector 2 and 418 is sector 3. A draw
    // above the total, 801, falls to the last sector.
    for (const auto& c : cases)
        EXPECT_EQ(LotteryManager::getSectorForDraw(c.draw), c.sector) << c.draw;
}

TEST_F(LotteryManagerTest, PrizesOfTheSectors) {
    const int prizes[] = {1, 1, 1000, 5000, 10, 50, 100, 10000};
    const LotteryManager::RewardType kinds[] = {
        LotteryManager::REWARD_AID,     LotteryManager::REWARD_GRENADE, LotteryManager::REWARD_CASH,
        LotteryManager::REWARD_CASH,    LotteryManager::REWARD_DIAMOND, LotteryManager::REWARD_DIAMOND,
        LotteryManager::REWARD_DIAMOND, LotteryManager::REWARD_CASH};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(LotteryManager::getLotteryReward(i), prizes[i]) << i;
        EXPECT_EQ(LotteryManager::getLotteryRewardType(i), kinds[i]) << i;
    }
    EXPECT_EQ(LotteryManager::getLotteryReward(8), 0);
    EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(-1), 0);
}

TEST_F(LotteryManagerTest, TheTuningDataReplacesWeightsInOrder) {
    LotteryManager::initProbabilities(JsonNode::parse(R"({"lottery": [1, 2, 3]})"));
    // Three values replace the first three weights; the other five keep their defaults.
    const int three[] = {1, 2, 3, 200, 80, 2, 1, 100};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(i), three[i]) << i;

    LotteryManager::initProbabilities(
        JsonNode::parse(R"({"lottery": [9, 8, 7, 6, 5, 4, 3, 2.9, 100, 100]})"));
    // Of ten values the last two have no sector and are dropped, and 2.9 is cut to 2, not rounded
    // to 3.
    const int ten[] = {9, 8, 7, 6, 5, 4, 3, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(i), ten[i]) << i;

    // A single entry touches sector 0 only, so sector 1 still holds the 8 of the previous call,
    // which the last check relies on.
    LotteryManager::initProbabilities(JsonNode::parse(R"({"lottery": [-5]})"));
    EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(0), 0);
    EXPECT_TRUE(logged("counts as 0"));
    LotteryManager::initProbabilities(JsonNode::object());
    EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(1), 8) << "without an array the weights stay";
}

TEST_F(LotteryManagerTest, DrawsKeepTheOddsOfTunedWeights) {
    // Weights that add up to 2000, not 800: the last sectors must still come up.
    LotteryManager::initProbabilities(
        JsonNode::parse(R"({"lottery": [250, 250, 250, 250, 250, 250, 250, 250]})"));
    // The fixed seed makes the counts repeatable.
    Random random(12345);
    std::array<int, 8> counts{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[LotteryManager::drawSector(random)];
    for (int sector = 0; sector < 8; ++sector) {
        // Each sector should get about 5000 of the 40000 draws, and 10 percent either way is
        // allowed: 4500 to 5500. If draws stopped at 800, the running sums 250, 500, 750 and 1000
        // would leave sectors 4 to 7 at zero.
        EXPECT_GT(counts[sector], draws / 8 * 0.9) << sector;
        EXPECT_LT(counts[sector], draws / 8 * 1.1) << sector;
    }
}

TEST_F(LotteryManagerTest, ASectorWithoutWeightIsNeverDrawn) {
    LotteryManager::initProbabilities(JsonNode::parse(R"({"lottery": [0, 0, 5, 0, 0, 0, 0, 1]})"));
    // Draw 0 would fit the inclusive bound of an empty sector 0, so sectors of weight 0 have to be
    // skipped.
    EXPECT_EQ(LotteryManager::getSectorForDraw(0), 2);
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        const int sector = LotteryManager::drawSector(random);
        EXPECT_TRUE(sector == 2 || sector == 7) << sector;
    }
}

}  // namespace
