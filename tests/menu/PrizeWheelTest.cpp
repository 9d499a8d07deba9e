// The prize wheel: its draw against java.util.Random, the turn onto the drawn sector, the free,
// paid and offer spins, Back while it turns, and the prize per sector.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "HubFixture.h"
#include "data/LotteryManager.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "frame/Random.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/LotteryLayer.h"
#include "menu/LotteryRemindLayer.h"

namespace {

constexpr long RAW_ONE = 2147483648L;  // 2^31: the raw draws are below it

class PrizeWheelTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The weights are static and outlive the test, so the fixture keeps a copy before a test
        // can change them.
        std::copy(std::begin(LotteryManager::m_lotteryProbabilities),
                  std::end(LotteryManager::m_lotteryProbabilities), m_weights);
    }
    void TearDown() override {
        // Without this, a test that called onlySector() would leave its single weight to the tests
        // after it.
        std::copy(std::begin(m_weights), std::end(m_weights), LotteryManager::m_lotteryProbabilities);
        // Drops the lambda a test installed, so that its fixed number does not reach later tests.
        Utils::setRandomSource(nullptr);
        HubFixture::TearDown();
    }
    LotteryLayer* openWheel() {
        BackgroundLayer* layer = launch();
        if (!layer) return nullptr;
        layer->showLotteryLayer();
        settle();
        return layer->getLotteryLayer();
    }
    // Only this sector has a weight.
    static void onlySector(int sector) {
        // Clears the earlier choice as well: onlySector(2) followed by onlySector(7) leaves a
        // weight on 7 alone. The change is to shared data, which TearDown() puts back.
        std::fill(std::begin(LotteryManager::m_lotteryProbabilities),
                  std::end(LotteryManager::m_lotteryProbabilities), 0);
        LotteryManager::m_lotteryProbabilities[sector] = 1;
    }
    // Past the six seconds of the turn.
    void untilStopped(LotteryLayer* wheel) {
        // The bound turns a wheel that never stops into a failed check after the loop instead of a
        // test that hangs.
        for (int i = 0; i < 400 && wheel->isSpinning(); ++i)
            frame();
    }
    GiftSuperLayer* offer() const {
        // With several offers on the hub the last child wins, so offers() is used where their
        // number matters.
        GiftSuperLayer* found = nullptr;
        for (engine::Node* child : hub()->getChildren())
            if (auto* gift = dynamic_cast<GiftSuperLayer*>(child)) found = gift;
        return found;
    }
    int offers() const {
        int count = 0;
        for (engine::Node* child : hub()->getChildren())
            if (dynamic_cast<GiftSuperLayer*>(child)) ++count;
        return count;
    }

    int m_weights[LotteryManager::SECTOR_COUNT] = {};
};

// A seed whose first nextInt(801) is the draw.
int64_t seedDrawing(int draw) {
    // Only a match ends the search, so the draw must lie in 0 to 800. Seeds are tried upwards from
    // 0, which gives the same seed for the same draw on each run.
    for (int64_t seed = 0;; ++seed) {
        Random random(seed);
        // The weights add up to 800 and both ends of the range count, which makes 801 possible
        // draws.
        if (random.nextInt(801) == draw) return seed;
    }
}

TEST_F(PrizeWheelTest, DrawsLandInTheirSectors) {
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    // The pairs sit on both sides of the sector borders. Sector 0 ends at the running sum 7, so
    // draw 7 is still in it and 8 is the first of sector 1. Sector 5 ends at 699 and sector 6 at
    // 700, so sector 6 has the single draw 700 and 701 falls into sector 7.
    const std::pair<int, int> draws[] = {{7, 0}, {8, 1}, {700, 6}, {701, 7}, {0, 0}, {800, 7}};
    for (const auto& [draw, sector] : draws) {
        wheel->getRandom().setSeed(seedDrawing(draw));
        EXPECT_EQ(wheel->getRewardIndex(), sector) << "draw " << draw;
    }
    // These are running sums, not single weights: the steps between them are 7, 10, 400, 200, 80,
    // 2, 1 and 100.
    const int sums[] = {7, 17, 417, 617, 697, 699, 700, 800};
    for (int n = 0; n < LotteryManager::SECTOR_COUNT; ++n)
        EXPECT_EQ(wheel->getRewardProbability(n), sums[n]) << n;
}

TEST_F(PrizeWheelTest, ASeededWheelDrawsTheSectorsOfJavasRandom) {
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    std::ifstream fixture(BC_SOURCE_DIR "/tests/fixtures/menu/wheel_draws.txt");
    ASSERT_TRUE(fixture);
    int lines = 0;
    for (std::string line; std::getline(fixture, line);) {
        std::istringstream in(line);
        int64_t seed = 0;
        in >> seed;
        // Seeded once per line, so that the sectors after the seed follow one running sequence.
        // Seeding inside the loop below would repeat the first draw.
        wheel->getRandom().setSeed(seed);
        int expected = 0;
        for (int i = 0; in >> expected; ++i)
            EXPECT_EQ(wheel->getRewardIndex(), expected) << "seed " << seed << " draw " << i;
        ++lines;
    }
    // An empty or shortened fixture would otherwise pass without comparing anything.
    EXPECT_EQ(lines, 4);
}

TEST_F(PrizeWheelTest, TheOvershootStaysWithinItsDegrees) {
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    // Uniform 0, just below 1, and a raw draw that single precision rounds to 1.0f.
    const std::pair<long, int> cases[] = {
        {0L, -22}, {RAW_ONE - 256, 21}, {RAW_ONE - 1, 22}, {RAW_ONE / 2, 0}};
    // Floats just below 2^31 lie 128 apart, so RAW_ONE - 256 is exact and stays under 1, while
    // RAW_ONE - 1 rounds up to 2^31. That is why the last degree, 22, is reached only there.
    for (const auto& [raw, overshoot] : cases) {
        // The capture makes a named copy because C++17 does not let a lambda capture a structured
        // binding directly.
        Utils::setRandomSource([raw = raw] { return raw; });
        const int before = wheel->getLastStopAngle();
        // The result is a turn relative to the last stop, and the stored stop leaves the overshoot
        // out. From the second case on the wheel already stands at 90, so RAW_ONE - 256 gives 90 +
        // 21 - 90 = 21.
        EXPECT_EQ(wheel->getStopAngle(4), 90 + overshoot - before) << raw;
        EXPECT_EQ(wheel->getLastOvershoot(), overshoot) << raw;
        EXPECT_EQ(wheel->getLastStopAngle(), 90);
    }
}

TEST_F(PrizeWheelTest, ASpinTurnsFifteenTimesFromTheLastStopOntoTheSector) {
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    Utils::setRandomSource([] { return 0L; });  // an overshoot of -22, taken back at the end
    onlySector(2);                              // stops at 45 degrees
    wheel->spinCallback(nullptr);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_TRUE(hub()->isSlotRunning());
    untilStopped(wheel);
    // Fifteen turns are 15 * 360 = 5400 degrees. The rotation is not brought back into one circle,
    // so the later checks build on this sum.
    EXPECT_FLOAT_EQ(wheel->getArrowHolder()->getRotation(), 5400.f + 45.f);
    wheel->hideRemind();
    // The same sector again: exactly fifteen turns.
    setInt("prefs_key_coins", 50);
    wheel->spinCallback(nullptr);
    untilStopped(wheel);
    EXPECT_FLOAT_EQ(wheel->getArrowHolder()->getRotation(), 5445.f + 5400.f);
    wheel->hideRemind();
    onlySector(7);  // 180
    Player::changeDiamond(10);
    wheel->spinCallback(nullptr);
    untilStopped(wheel);
    // From 45 to 180 is 135 degrees further, so the arrow ends at 10845 + 5400 + 135 = 16380.
    EXPECT_FLOAT_EQ(wheel->getArrowHolder()->getRotation(), 10845.f + 5400.f + 180.f - 45.f);
}

TEST_F(PrizeWheelTest, TheFirstSpinIsFreeTheNextOnesCostTenDiamonds) {
    // This key holds the diamonds, while Player::getCoins() reads the cash. The 25 last for the
    // free spin and two paid ones, going 25, 25, 15, 5, and the fourth press finds too few.
    setInt("prefs_key_coins", 25);
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    onlySector(0);
    EXPECT_TRUE(wheel->getGoLabel()->isVisible());
    EXPECT_FALSE(wheel->getPriceLabel()->isVisible());

    tap(wheel->getSpinButton());
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_TRUE(Player::isFreeSpinUsed());
    EXPECT_EQ(Player::getDiamonds(), 25);
    EXPECT_FALSE(wheel->getGoLabel()->isVisible());
    EXPECT_TRUE(wheel->getPriceIcon()->isVisible());
    EXPECT_TRUE(wheel->getPriceLabel()->isVisible());
    // A press while it turns does nothing.
    tap(wheel->getSpinButton());
    EXPECT_EQ(Player::getDiamonds(), 25);
    untilStopped(wheel);
    wheel->hideRemind();

    tap(wheel->getSpinButton());
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(Player::getDiamonds(), 15);
    untilStopped(wheel);
    wheel->hideRemind();
    tap(wheel->getSpinButton());
    untilStopped(wheel);
    wheel->hideRemind();
    EXPECT_EQ(Player::getDiamonds(), 5);

    // Short of diamonds: the smallest diamond pack is offered, once while it opens.
    tap(wheel->getSpinButton());
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(Player::getDiamonds(), 5);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->getZOrder(), LotteryLayer::OFFER_Z);
    EXPECT_EQ(offer()->getCurType(), 5);
    // Calls the handler directly, so the press is not merely caught by the offer lying over the
    // button.
    wheel->spinCallback(nullptr);
    EXPECT_EQ(offers(), 1);

    // Its purchase credits the pack, then runs the spin it stood for.
    Player::changeDiamond(300);
    // The call itself credits nothing, which is why the pack's 300 were added by hand just before.
    // The spin then takes its price: 5 + 300 - 10 = 295.
    offer()->buyFromParentDirectory();
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(Player::getDiamonds(), 295);
    frames(30);  // the offer closes
    EXPECT_EQ(offers(), 0);
}

TEST_F(PrizeWheelTest, BackIsRefusedWhileTheArrowTurns) {
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->spinCallback(nullptr);
    frames(30);
    // Back returns true here and also below, where the wheel does close, so the result cannot tell
    // the two apart. The layer and panel checks do that.
    EXPECT_TRUE(back());
    tap(wheel->getBackButton());
    settle();
    EXPECT_EQ(hub()->getLotteryLayer(), wheel);
    EXPECT_EQ(hub()->getPanel(), PANEL_LOTTERY);
    untilStopped(wheel);
    ASSERT_NE(wheel->getChildByTag(LotteryLayer::REMIND_TAG), nullptr);
    // With the prize popup up, Back closes the whole wheel.
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getLotteryLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    EXPECT_FALSE(hub()->isSlotRunning());
}

TEST_F(PrizeWheelTest, EachSectorPaysItsPrize) {
    setInt("prefs_key_cash", 1000);
    setInt("prefs_key_coins", 20);
    LotteryLayer* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    engine::LayerColor* cover = wheel->getPrizeCover();
    struct Prize {
        int aid, grenades, cash, diamonds;
    };
    const Prize prizes[LotteryManager::SECTOR_COUNT] = {{1, 0, 0, 0},    {0, 1, 0, 0},    {0, 0, 1000, 0},
                                                        {0, 0, 5000, 0}, {0, 0, 0, 10},   {0, 0, 0, 50},
                                                        {0, 0, 0, 100},  {0, 0, 10000, 0}};
    for (int sector = 0; sector < LotteryManager::SECTOR_COUNT; ++sector) {
        SCOPED_TRACE(sector);
        // The balances are read again for each sector because the prizes add up: sector 4 takes
        // the diamonds from 20 to 30, and sector 5 then from 30 to 80.
        const int aid = Player::getAidCount(), grenades = Player::getGrenadeCount();
        const int cash = Player::getCoins(), diamonds = Player::getDiamonds();
        audio().clearCalls();
        // Pays the given sector directly, without a draw or a turn, so the weights and the random
        // source play no part.
        wheel->addReward(sector);
        EXPECT_EQ(Player::getAidCount() - aid, prizes[sector].aid);
        EXPECT_EQ(Player::getGrenadeCount() - grenades, prizes[sector].grenades);
        EXPECT_EQ(Player::getCoins() - cash, prizes[sector].cash);
        EXPECT_EQ(Player::getDiamonds() - diamonds, prizes[sector].diamonds);
        ASSERT_NE(dynamic_cast<LotteryRemindLayer*>(wheel->getChildByTag(LotteryLayer::REMIND_TAG)), nullptr);
        // Gives the cover time to fade in before its opacity is read; 102 of 255 is 40 percent.
        frames(20);
        // One cover for every prize, and the money sound twice.
        EXPECT_EQ(wheel->getPrizeCover(), cover);
        EXPECT_EQ(cover->getOpacity(), 102);
        EXPECT_EQ(audio().callsOf("playEffect").size(), 2u);
        wheel->hideRemind();
        frames(20);
        EXPECT_EQ(wheel->getChildByTag(LotteryLayer::REMIND_TAG), nullptr);
        EXPECT_EQ(cover->getOpacity(), 0);
    }
}

}  // namespace
