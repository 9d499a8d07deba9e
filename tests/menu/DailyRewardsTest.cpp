// The daily tasks popup (rows, bars, claims) and the login bonus popup's cards.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/DailyTasksLayer.h"
#include "menu/LoginBonusLayer.h"
#include "net/CmdSender.h"

namespace {

// Checks the daily tasks and login bonus popups against the counters that Player keeps in the
// preferences. The tasks tests seed those counters before openTasks() launches the hub and shows
// the popup, or change them later and redraw with showTaskProgress(). A claim goes from the popup
// to the balances in Player and shows in the bottom bar's badge. The login bonus tests create the
// popup alone or let the hub's entry open it, and judge its cards by their opacity.
class DailyRewardsTest : public HubFixture {
protected:
    DailyTasksLayer* openTasks() {
        BackgroundLayer* layer = launch();
        if (!layer) return nullptr;
        layer->showDailyTasks();
        settle();
        return layer->getDailyTasksLayer();
    }
};

// Each row must show exactly one of the three parts. Row 0 is both achieved and claimed and shows
// the done mark alone; row 3 is achieved but unclaimed and shows its claim button.
TEST_F(DailyRewardsTest, ARowShowsItsClaimBeforeItsProgressAndItsDoneMarkBeforeBoth) {
    setInt("prefs_key_daily_kill_zombie_count", 200);  // task 0 achieved
    setBool("prefs_key_daily_task_rewarded_0", true);  // ... and claimed
    setInt("prefs_key_daily_aid_count", 3);            // task 3 achieved, not claimed
    setInt("prefs_key_daily_grenade_count", 1);        // task 4 under way
    DailyTasksLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    struct Want {
        bool done, claim, box;
    };
    const Want want[] = {{true, false, false},
                         {false, false, true},
                         {false, false, true},
                         {false, true, false},
                         {false, false, true}};
    for (int row = 0; row < DailyTasksLayer::ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(tasks->getDoneMark(row)->isVisible(), want[row].done);
        EXPECT_EQ(tasks->getClaimButton(row)->isVisible(), want[row].claim);
        EXPECT_EQ(tasks->getProgressBox(row)->isVisible(), want[row].box);
    }
    // One of three is 33.3 percent, and the label drops the fraction.
    EXPECT_EQ(tasks->getPercentLabel(4)->getString(), "33%");
    // The first separator is hidden and the last one only carries row 4.
    EXPECT_FALSE(tasks->getRowLine(0)->isVisible());
    EXPECT_EQ(tasks->getRowLine(5)->getOpacity(), 0);
}

// A full bar is 109 wide. A fill narrower than 28 keeps the width at 28 and is squeezed by scaleX
// instead: 14 of 200 kills give 7.63, and 7.63 / 28 = 0.2725. At 100 kills the width is 54.5 and
// the scale 1. At 9 kills the scale would be about 0.175, and the bar is hidden altogether.
TEST_F(DailyRewardsTest, TheKillBarFollowsTheFillRule) {
    DailyTasksLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    struct Step {
        int kills;  // in total
        bool shown;
        float width;
        float scaleX;
        const char* percent;
    };
    // 2 of 200 is 0.01f, which reads 1 % in single precision (0 % through a double).
    const Step steps[] = {{0, false, 28.f, 0.f, "0%"},        {2, false, 28.f, 0.0389286f, "1%"},
                          {9, false, 28.f, 0.1751786f, "4%"}, {14, true, 28.f, 0.2725f, "7%"},
                          {100, true, 54.5f, 1.f, "50%"},     {199, true, 108.455f, 1.f, "99%"}};
    int total = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kills);
        // The call adds to the counter, so it gets the difference: going from 14 to 100 passes 86.
        Player::addDailyKillCount(step.kills - total);
        total = step.kills;
        tasks->showTaskProgress();
        engine::Scale9Sprite* bar = tasks->getProgressBar(0);
        EXPECT_EQ(bar->isVisible(), step.shown);
        EXPECT_NEAR(bar->getContentSize().width, step.width, 1e-3f);
        EXPECT_FLOAT_EQ(bar->getContentSize().height, DailyTasksLayer::BAR_HEIGHT);
        if (step.kills > 0) EXPECT_NEAR(bar->getScaleX(), step.scaleX, 1e-4f);
        // Fractions are cut off, not rounded: 9 of 200 is 4.5 percent and reads 4%, 199 of 200 is
        // 99.5 and reads 99%.
        EXPECT_EQ(tasks->getPercentLabel(0)->getString(), step.percent);
    }
}

TEST_F(DailyRewardsTest, EachRewardIsPaidOnceInItsCurrency) {
    setInt("prefs_key_daily_kill_zombie_count", 200);
    setInt("prefs_key_daily_aid_count", 3);
    setInt("prefs_key_cash", 1000);
    setInt("prefs_key_coins", 20);
    DailyTasksLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(hub()->getBottomLayer()->getDailyBadge()->isVisible());

    // Kept because the button is hidden after the claim, and the later tap has to land on the same
    // spot.
    engine::MenuItem* cashClaim = tasks->getClaimButton(0);
    tap(cashClaim);
    EXPECT_EQ(Player::getCoins(), 1000 + 2200);
    EXPECT_TRUE(tasks->getDoneMark(0)->isVisible());
    EXPECT_FALSE(cashClaim->isVisible());
    tap(tasks->getClaimButton(3));
    EXPECT_EQ(Player::getDiamonds(), 20 + 8);
    EXPECT_TRUE(getBool("prefs_key_daily_task_rewarded_3"));

    // Where the claims were, nothing pays any more.
    tap(cashClaim);
    tap(tasks->getClaimButton(3));
    EXPECT_EQ(Player::getCoins(), 1000 + 2200);
    EXPECT_EQ(Player::getDiamonds(), 20 + 8);

    hub()->hideDailyTasks();
    settle();
    EXPECT_EQ(hub()->getDailyTasksLayer(), nullptr);
    EXPECT_FALSE(hub()->getBottomLayer()->getDailyBadge()->isVisible());
}

TEST_F(DailyRewardsTest, TheCloseButtonClosesTheTasks) {
    DailyTasksLayer* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    tap(tasks->getCloseButton());
    settle();
    EXPECT_EQ(hub()->getDailyTasksLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

// Cards and labels of the login bonus, dimmed or lit.
bool lit(LoginBonusLayer* bonus, int card) {
    return bonus->getCashIcon(card)->getOpacity() == LoginBonusLayer::LIT &&
           bonus->getAmountLabel(card)->getOpacity() == LoginBonusLayer::LIT &&
           bonus->getDayLabel(card)->getOpacity() == LoginBonusLayer::LIT;
}

// A card with one part still dimmed does not count. A result of 1 together with lit() on a card
// proves that no other card is fully lit.
int litCards(LoginBonusLayer* bonus) {
    int count = 0;
    for (int card = 0; card < LoginBonusLayer::CARD_COUNT; ++card)
        if (lit(bonus, card)) ++count;
    return count;
}

TEST_F(DailyRewardsTest, TheLoginBonusLightsOneCardAndTheDiamondsOnlyAfterABoss) {
    ASSERT_NE(launch(), nullptr);
    // Held in a RefPtr because the layer joins no parent that would keep it alive.
    engine::RefPtr<LoginBonusLayer> plain(LoginBonusLayer::create());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getDiamondIcon(), nullptr);
    EXPECT_EQ(plain->getDayLabel(2)->getString(), "Day 3");
    EXPECT_EQ(plain->getAmountLabel(4)->getString(), "x20000");
    plain->showBonus(4);
    EXPECT_TRUE(lit(plain.get(), 4));
    EXPECT_EQ(litCards(plain.get()), 1);
    EXPECT_EQ(plain->getDayLabel(4)->getColor(), engine::Color3B(17, 238, 207));

    // The diamond icon is already there or missing before showBonus() runs, so the boss has to be
    // counted before create().
    Player::addBossCount();
    engine::RefPtr<LoginBonusLayer> boss(LoginBonusLayer::create());
    ASSERT_TRUE(boss);
    ASSERT_NE(boss->getDiamondIcon(), nullptr);
    EXPECT_EQ(boss->getDiamondLabel()->getString(), "x10");
    EXPECT_FLOAT_EQ(boss->getCashIcon(4)->getScale(), 0.6f);
    EXPECT_EQ(boss->getDiamondIcon()->getOpacity(), LoginBonusLayer::DIMMED);
    boss->showBonus(4);
    EXPECT_EQ(boss->getDiamondIcon()->getOpacity(), LoginBonusLayer::LIT);
    EXPECT_EQ(boss->getDiamondLabel()->getOpacity(), LoginBonusLayer::LIT);

    // Both values lie just outside the cards 0 to 4; they must light no card and leave the
    // diamonds dimmed.
    for (const int outside : {5, -1}) {
        engine::RefPtr<LoginBonusLayer> dim(LoginBonusLayer::create());
        dim->showBonus(outside);
        EXPECT_EQ(litCards(dim.get()), 0) << outside;
        EXPECT_EQ(dim->getDiamondIcon()->getOpacity(), LoginBonusLayer::DIMMED);
    }
}

TEST_F(DailyRewardsTest, BackClosesTheLoginBonusUnclaimed) {
    setBool("prefs_key_daily_reward_achieved", false);
    // A count of 2 lights card 1, since the cards are numbered from 0.
    setInt("prefs_key_consecutive_count", 2);
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    LoginBonusLayer* bonus = layer->getLoginBonusLayer();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(lit(bonus, 1));
    EXPECT_EQ(litCards(bonus), 1);
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(layer->getLoginBonusLayer(), nullptr);
    EXPECT_FALSE(Player::isDailyRewardAchieved());
    // Closing sends no claim, so the reward stays open to collect.
    EXPECT_TRUE(CmdSender::getInstance()->isIdle());
}

}  // namespace
