/*
 * Checks the arithmetic behind the result screens: what a mission or a VS battle credits and
 * shows, the exit code, the steps of the experience bar and the choice of a shortage offer. The
 * plans are computed from plain numbers without a battle, so each table row gives the inputs and
 * then every expected amount. The bar is a small state machine that is started, stepped until done
 * or finished early; its drawing is tested separately on a node.
 */
#include <gtest/gtest.h>

#include "battle/GameTrialLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/overlay/MissionCreditPlan.h"
#include "battle/overlay/ResultBar.h"
#include "battle/overlay/VsCreditPlan.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "support/EngineTest.h"

namespace {

// A won mission with a cash reward of 1400, kills that paid 800 and head shots that paid 100.
MissionNumbers wonMission() {
    // Full hit points, buffs and VIP level stay at their defaults; the tests set the ones they
    // need.
    MissionNumbers numbers;
    numbers.won = true;
    numbers.missionExp = 50;
    numbers.killExp = 50;
    numbers.cashReward = 1400;
    numbers.coinReward = 4;
    numbers.killReward = 800;
    numbers.headShotReward = 100;
    return numbers;
}

// One outcome of the same mission. The first group overwrites the inputs of wonMission, the rest
// is compared with the plan field by field.
struct MissionCase {
    const char* name;
    bool won;
    bool fullHp;
    bool cashBuff;
    bool expBuff;
    int vip;
    // Expected:
    int cashReward;  // credited as the mission's cash
    // What the cash buff pays on top: mission cash, kills and head shots once more, 1484 + 800 +
    // 100 = 2384, or 0 without the buff.
    int cashBuffCredit;
    int shownCash;
    int shownDiamonds;
    // Half of the shown cash from VIP level 1, so the buff raises it too: 2384 / 2 = 1192, but
    // 4768 / 2 = 2384.
    int cashBonus;
    // Half of the shown diamonds from VIP level 2: 4 gives 2.
    int diamondBonus;
    // The experience the bar grows by. The buff doubles it, while the extra fifth of VIP level 3
    // is left out.
    int expGain;
    // The size of one credit, with the VIP fifth: 100 x 1.2 = 120.
    int expCredit;
    // How many times that credit is paid: twice with the buff on a win, once otherwise, and not at
    // all when there is no experience to pay.
    int expCredits;
};

TEST(MissionCreditPlanTest, CreditsFollowTheOutcomeFullHitPointsBuffsAndVipLevel) {
    const MissionCase cases[] = {
        // 1400 x 1.06 = 1484 credited; 1484 + 800 + 100 shown.
        {"won at full hp", true, true, false, false, 0, 1484, 0, 2384, 4, 0, 0, 100, 100, 1},
        {"won hurt", true, false, false, false, 0, 1400, 0, 2300, 4, 0, 0, 100, 100, 1},
        // The cash buff pays the earnings once more and shows them doubled.
        {"cash buff", true, true, true, false, 0, 1484, 2384, 4768, 4, 0, 0, 100, 100, 1},
        {"vip 1: cash share", true, true, false, false, 1, 1484, 0, 2384, 4, 1192, 0, 100, 100, 1},
        {"vip 1 with the cash buff", true, true, true, false, 1, 1484, 2384, 4768, 4, 2384, 0, 100, 100, 1},
        {"vip 2: diamond share", true, true, false, false, 2, 1484, 0, 2384, 4, 1192, 2, 100, 100, 1},
        // A fifth more experience, truncated; the bar still grows by the plain gain.
        {"vip 3", true, true, false, false, 3, 1484, 0, 2384, 4, 1192, 2, 100, 120, 1},
        {"vip above 3", true, true, false, false, 7, 1484, 0, 2384, 4, 1192, 2, 100, 120, 1},
        {"exp buff credits twice", true, true, false, true, 0, 1484, 0, 2384, 4, 0, 0, 200, 100, 2},
        // Lost: the kills' experience, cash and no diamonds; neither the mission's reward nor
        // the experience buff.
        {"lost", false, true, false, true, 0, 0, 0, 900, 0, 0, 0, 50, 50, 1},
        {"lost with the cash buff at vip 2", false, false, true, false, 2, 0, 900, 1800, 0, 900, 0, 50, 50,
         1},
    };
    for (const MissionCase& c : cases) {
        MissionNumbers numbers = wonMission();
        numbers.won = c.won;
        numbers.fullHp = c.fullHp;
        numbers.cashBuff = c.cashBuff;
        numbers.expBuff = c.expBuff;
        numbers.vipLevel = c.vip;
        const MissionCreditPlan plan = MissionCreditPlan::plan(numbers);
        EXPECT_EQ(plan.cashReward, c.cashReward) << c.name;
        EXPECT_EQ(plan.diamondReward, c.won ? 4 : 0) << c.name;
        EXPECT_EQ(plan.cashBuffCredit, c.cashBuffCredit) << c.name;
        EXPECT_EQ(plan.shownCash, c.shownCash) << c.name;
        EXPECT_EQ(plan.shownDiamonds, c.shownDiamonds) << c.name;
        EXPECT_EQ(plan.cashBonus, c.cashBonus) << c.name;
        EXPECT_EQ(plan.diamondBonus, c.diamondBonus) << c.name;
        EXPECT_EQ(plan.expGain, c.expGain) << c.name;
        EXPECT_EQ(plan.expCredit, c.expCredit) << c.name;
        EXPECT_EQ(plan.expCredits, c.expCredits) << c.name;
    }
}

TEST(MissionCreditPlanTest, HalvesRoundAwayFromZeroAndSharesRoundUp) {
    MissionNumbers numbers = wonMission();
    numbers.fullHp = true;
    // 25 x 1.06 = 26.5 becomes 27, and the cash share is taken from that rounded figure: 27 / 2 =
    // 13.5 becomes 14. Cutting the fraction off instead would give 26 and 13.
    numbers.cashReward = 25;  // 26.5
    numbers.killReward = 0;
    numbers.headShotReward = 0;
    numbers.coinReward = 3;
    numbers.vipLevel = 2;
    const MissionCreditPlan plan = MissionCreditPlan::plan(numbers);
    EXPECT_EQ(plan.cashReward, 27);
    EXPECT_EQ(plan.cashBonus, 14);    // 13.5
    EXPECT_EQ(plan.diamondBonus, 2);  // 1.5
}

// The rewards, both buffs and VIP level 3 are all set, yet none of them has anything to work on: a
// loss drops the mission's own rewards and the kill amounts are left at zero.
TEST(MissionCreditPlanTest, ALostMissionWithoutKillsPaysNothing) {
    MissionNumbers numbers;
    numbers.missionExp = 50;
    numbers.cashReward = 1400;
    numbers.coinReward = 4;
    numbers.vipLevel = 3;
    numbers.cashBuff = true;
    numbers.expBuff = true;
    const MissionCreditPlan plan = MissionCreditPlan::plan(numbers);
    EXPECT_EQ(plan.expGain, 0);
    // With no experience gained there is no credit at all, rather than one of zero.
    EXPECT_EQ(plan.expCredits, 0);
    EXPECT_EQ(plan.cashReward + plan.cashBuffCredit + plan.cashBonus, 0);
    EXPECT_EQ(plan.diamondReward + plan.diamondBonus, 0);
    EXPECT_EQ(plan.shownCash, 0);
}

TEST(MissionCompleteTest, TheExitCodeSaysWhetherThePlayerEndedHurt) {
    struct Case {
        const char* name;
        bool quit;
        int difficulty;
        bool fullHp;
        bool usedItem;
        float hp;
        int code;
    };
    // -2 means hurt, -1 not. At difficulty 0 and 1 one hit or one used item is enough. At 2 and 3
    // only the hit points count, and two thirds of the maximum or less is hurt: 66.7 of 100 is, 70
    // is not, even with an item used. Quitting gives -1 at 10 of 100.
    const Case cases[] = {
        {"easy, untouched", false, 1, true, false, 100.f, -1},
        {"easy, hit once", false, 1, false, false, 99.f, -2},
        {"easy, a kit used", false, 0, true, true, 100.f, -2},
        {"hard, 60 of 100", false, 3, false, false, 60.f, -2},
        {"hard, two thirds exactly", false, 2, false, false, 200.f / 3.f, -2},
        {"hard, 70 of 100", false, 3, false, true, 70.f, -1},
        {"quit hurt", true, 3, false, true, 10.f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionComplete::exitCode(c.quit, c.difficulty, c.fullHp, c.usedItem, c.hp, 100.f), c.code)
            << c.name;
}

// One VS outcome; the cash is scaled from what was earned during the battle.
struct VsCase {
    const char* name;
    bool won;
    bool cashBuff;
    bool expBuff;
    int vip;
    int earned;
    // Expected:
    int cash;
    int diamonds;
    // Half of the scaled cash from VIP level 1: a loss turns 100 into 40, and the share is 20.
    int cashBonus;
    // Half of the single diamond of a win, rounded up to 1, from VIP level 2.
    int diamondBonus;
    int rankExp;
};

TEST(VsCreditPlanTest, TheOutcomeScalesTheEarningsAndGivesRankExperience) {
    // A loss keeps 0.4 of the earnings with the fraction cut off: 7 x 0.4 = 2.8 gives 2. Rank
    // experience is 2 for a loss, buff or not, and 19 for a win; the buff makes that 38 and VIP
    // level 3 makes it 45.6, cut to 45.
    const VsCase cases[] = {
        {"lost at 0.4", false, false, false, 0, 100, 40, 0, 0, 0, 2},
        {"lost at vip 1", false, false, false, 1, 100, 40, 0, 20, 0, 2},
        {"won with the cash buff", true, true, false, 0, 100, 200, 1, 0, 0, 19},
        {"won at vip 2", true, false, false, 2, 100, 100, 1, 50, 1, 19},
        // trunc(38 x 1.2)
        {"vip 3 with the experience buff", true, false, true, 3, 0, 0, 1, 0, 1, 45},
        {"lost with the experience buff", false, false, true, 0, 7, 2, 0, 0, 0, 2},
    };
    for (const VsCase& c : cases) {
        VsNumbers numbers;
        numbers.won = c.won;
        numbers.cashBuff = c.cashBuff;
        numbers.expBuff = c.expBuff;
        numbers.vipLevel = c.vip;
        numbers.earned = c.earned;
        const VsCreditPlan plan = VsCreditPlan::plan(numbers);
        EXPECT_EQ(plan.cash, c.cash) << c.name;
        EXPECT_EQ(plan.diamonds, c.diamonds) << c.name;
        EXPECT_EQ(plan.cashBonus, c.cashBonus) << c.name;
        EXPECT_EQ(plan.diamondBonus, c.diamondBonus) << c.name;
        EXPECT_EQ(plan.rankExpCredit, c.rankExp) << c.name;
    }
}

// The battle paid the raw earnings as it went; the result puts the scaled cash in their place in
// one change, which never takes the balance below 0.
TEST(VsCreditPlanTest, TheTakeBackIsOneNetChangeStoppedAtZero) {
    // The arguments are the balance, the scaled cash and the raw earnings: 40 - 100 = -60 fits
    // into 1100 and is applied whole.
    EXPECT_EQ(VsCreditPlan::netCashChange(1100, 40, 100), -60);
    EXPECT_EQ(VsCreditPlan::netCashChange(1100, 200, 100), 100);
    // 100 earned, 70 of it spent on magazines: the balance is 30, the scaled cash 40.
    EXPECT_EQ(VsCreditPlan::netCashChange(30, 40, 100), -30);
    EXPECT_EQ(VsCreditPlan::netCashChange(0, 40, 100), 0);
    // The limit itself: 60 + 40 - 100 is exactly 0, so the change is still whole.
    EXPECT_EQ(VsCreditPlan::netCashChange(60, 40, 100), -60);
}

TEST(ResultBarTest, TheBarGrowsInEqualStepsToItsTarget) {
    ResultBar bar(320.f, 20);
    // A plain run from 0 to 80 in 20 steps, 4 a step; the last two arguments matter when a level
    // is gained.
    bar.start(0.f, 80.f, false, 0.f);
    EXPECT_FLOAT_EQ(bar.getStepWidth(), 4.f);
    int steps = 0;
    // The bound of 100 ends the loop if the bar never reports that it is done.
    while (bar.step() != ResultBar::Step::DONE && steps < 100)
        ++steps;
    // The step that returns DONE leaves the loop uncounted, hence the one added.
    EXPECT_EQ(steps + 1, 20);
    EXPECT_FLOAT_EQ(bar.getWidth(), 80.f);
    EXPECT_EQ(bar.step(), ResultBar::Step::DONE) << "nothing moves once done";
    EXPECT_FLOAT_EQ(bar.getWidth(), 80.f);
}

TEST(ResultBarTest, ALevelUpRunsToTheFullLengthWrapsAndGrowsIntoTheNewLevel) {
    ResultBar bar(320.f, 20);
    // From 160 of 320 to the full bar, then 64 into the new level: 224 in 20 steps.
    bar.start(160.f, 0.f, true, 64.f);
    EXPECT_FLOAT_EQ(bar.getStepWidth(), 11.2f);
    ResultBar::Step step = ResultBar::Step::GREW;
    int steps = 0;
    while ((step = bar.step()) == ResultBar::Step::GREW)
        ++steps;
    ASSERT_EQ(step, ResultBar::Step::WRAPPED);
    EXPECT_TRUE(bar.isSecondPhase());
    // 160 / 11.2 is about 14.3, so the steps do not land on the full length exactly; what goes
    // beyond it is not carried into the new level.
    EXPECT_FLOAT_EQ(bar.getWidth(), 0.f);
    while ((step = bar.step()) == ResultBar::Step::GREW)
        ++steps;
    EXPECT_EQ(step, ResultBar::Step::DONE);
    // 64 is no multiple of 11.2 either, so the last step has to be cut short at the target.
    EXPECT_FLOAT_EQ(bar.getWidth(), 64.f);
}

TEST(ResultBarTest, FinishingMidAnimationJumpsToTheEndInTheNewLevel) {
    ResultBar bar(320.f, 20);
    bar.start(160.f, 0.f, true, 64.f);
    bar.step();
    bar.step();
    // Two steps bring the bar to about 182, still in the old level; finishing must pass over the
    // wrap as well as the remaining growth.
    bar.finish();
    EXPECT_TRUE(bar.isDone());
    EXPECT_TRUE(bar.isSecondPhase());
    EXPECT_FLOAT_EQ(bar.getWidth(), 64.f);
    EXPECT_EQ(bar.step(), ResultBar::Step::DONE);
}

// The drawing works on a node, so this test alone runs on the engine fixture.
class ResultBarDrawTest : public testing_support::EngineTest {};

TEST_F(ResultBarDrawTest, AShortBarIsTheMinimumScaledDownSideways) {
    engine::RefPtr<engine::Node> bar(engine::Node::create());
    engine::Node& node = *bar;
    // Below the minimum of 28 the node keeps that width and is scaled instead: 14 / 28 = 0.5.
    ResultBar::draw(&node, 14.f, 28.f, 18.f, 0.f, 10.f);
    EXPECT_FLOAT_EQ(node.getContentSize().width, 28.f);
    EXPECT_FLOAT_EQ(node.getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node.getContentSize().height, 18.f);
    // The same node is drawn again, so the scale left by the short bar has to go back to 1.
    ResultBar::draw(&node, 100.f, 28.f, 18.f, 0.f, 10.f);
    EXPECT_FLOAT_EQ(node.getContentSize().width, 100.f);
    EXPECT_FLOAT_EQ(node.getScaleX(), 1.f);
    ResultBar::draw(&node, 0.f, 28.f, 18.f, 0.f, 10.f);
    EXPECT_FLOAT_EQ(node.getScaleX(), 0.f);
}

// The money-shortage offer's pack at the limits of each band, with a discount rate of 100.
TEST(TrialOfferTest, TheShortfallChoosesTheOffersPack) {
    struct Case {
        bool diamonds;
        int shortfall;
        int type;
    };
    // Each upper limit belongs to the lower band: 600 diamonds still give type 5 and 601 give type
    // 3. Diamonds use the odd types and cash the even ones, with smaller numbers for larger
    // shortfalls.
    const Case cases[] = {
        {true, 1, 5},  {true, 600, 5},     {true, 601, 3},     {true, 1600, 3},     {true, 1601, 1},
        {false, 1, 4}, {false, 400000, 4}, {false, 400001, 2}, {false, 1000000, 2}, {false, 1000001, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTrialLayer::offerTypeFor(c.diamonds, c.shortfall, 100), c.type)
            << (c.diamonds ? "diamonds " : "cash ") << c.shortfall;
}

}  // namespace
