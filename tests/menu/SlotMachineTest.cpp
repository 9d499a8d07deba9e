// The slot machine, opened through the hub's switchToSlot (nothing in the game opens it): the
// prize draws, a reel's run frame by frame, a long frame, the hub's flag with two reels, and the
// spins that are free, paid or refused.
#include <gtest/gtest.h>

#include <cmath>

#include "HubFixture.h"
#include "data/Player.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/SlotItem.h"
#include "menu/SlotLayer.h"

namespace {

constexpr long RAW_ONE = 2147483648L;
constexpr float FRAME = 1.f / 60.f;

class SlotMachineTest : public HubFixture {
protected:
    void TearDown() override {
        Utils::setRandomSource(nullptr);
        HubFixture::TearDown();
    }
    SlotLayer* openSlots() {
        BackgroundLayer* layer = launch();
        if (!layer) return nullptr;
        layer->switchToSlot();
        settle();
        return layer->getSlotLayer();
    }
    static void spin(SlotLayer* slots, int reel) { slots->spinCallback(slots->getReel(reel).button); }
    // The reel's cell at the middle of the window once it rests: its bottom at about 126.
    static const SlotItem* middleCell(const SlotLayer::Reel& reel) {
        for (const SlotItem* cell : reel.cells)
            if (std::fabs(cell->getPositionY() - 126.f) < 1.f) return cell;
        return nullptr;
    }
    // Raw draws that step through indexes 0-7 of the filler and 0-100 of the weighted draw, so
    // neighbouring cells show different prizes.
    static void cyclingDraws() {
        auto counter = std::make_shared<long>(0);
        Utils::setRandomSource([counter] { return ((*counter)++ * 268435456L + 123456L) % RAW_ONE; });
    }
};

TEST(SlotItemDrawTest, TheWeightedDrawFollowsItsLimits) {
    const float above40 = std::nextafter(40.f, 100.f);
    const float above99 = std::nextafter(99.f, 100.f);
    const std::pair<float, int> money[] = {{0.f, 0},  {40.f, 0},    {above40, 1}, {60.f, 1},
                                           {80.f, 2}, {90.f, 3},    {94.f, 4},    {97.f, 5},
                                           {99.f, 6}, {above99, 7}, {100.f, 7}};
    for (const auto& [c, index] : money) {
        EXPECT_EQ(SlotItem::weightedIndex(SLOT_CASH, c), index) << c;
        EXPECT_EQ(SlotItem::weightedIndex(SLOT_DIAMOND, c), index) << c;
    }
    const std::pair<float, int> items[] = {{25.f, 0}, {25.5f, 4}, {50.f, 4}, {70.f, 1},   {90.f, 5},
                                           {94.f, 2}, {98.f, 6},  {99.f, 3}, {above99, 7}};
    for (const auto& [c, index] : items)
        EXPECT_EQ(SlotItem::weightedIndex(SLOT_ITEM, c), index) << c;
    // Single precision can round the filler's draw up to 1.0f: that is the last index, not past it.
    EXPECT_EQ(SlotItem::fillerIndex(1.f), 7);
    EXPECT_EQ(SlotItem::fillerIndex(0.f), 0);
    EXPECT_EQ(SlotItem::fillerIndex(0.99f), 7);
    EXPECT_EQ(SlotItem::fillerIndex(0.5f), 4);
}

TEST_F(SlotMachineTest, CellsShowTheirReelsStartingPrizesAndRawDrawsPickThroughTheStream) {
    SlotLayer* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    const int cash[] = {500, 600, 800, 1000}, diamonds[] = {1, 2, 4, 6}, items[] = {2, 8, 2, 8};
    const char* itemIcons[] = {"grenade.png", "grenade.png", "aid_01.png", "aid_02.png"};
    for (int c = 0; c < SlotLayer::CELL_COUNT; ++c) {
        EXPECT_EQ(slots->getReel(0).cells[c]->getAmountLabel()->getString(), Utils::itoa(cash[c]));
        EXPECT_EQ(slots->getReel(1).cells[c]->getAmountLabel()->getString(), Utils::itoa(diamonds[c]));
        SlotItem* item = slots->getReel(2).cells[c];
        EXPECT_EQ(item->getAmountLabel()->getString(), Utils::itoa(items[c]));
        EXPECT_TRUE(item->getIcon()->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(itemIcons[c])));
    }
    // The item reel's starting table has four entries; another index changes nothing.
    SlotItem* item = slots->getReel(2).cells[0];
    item->setSlotContent(SLOT_ITEM, 4);
    EXPECT_EQ(item->getValue(), 2);

    // The filler at a raw draw single precision makes 1.0f, and the weighted draw at c = 40.
    Utils::setRandomSource([] { return RAW_ONE - 1; });
    item->resetContent();
    EXPECT_EQ(item->getIndex(), 7);
    SlotItem* money = slots->getReel(0).cells[0];
    Utils::setRandomSource([] { return 858993459L; });  // c = 40.0f
    money->resetFinalContent(0);
    EXPECT_EQ(money->getIndex(), 0);
    Utils::setRandomSource([] { return 858993459L + 128; });  // c just above 40
    money->resetFinalContent(0);
    EXPECT_EQ(money->getIndex(), 1);
    // Refills show the item table's entry itself: index 5 is 2 kits.
    item->setSlotContent(SLOT_ITEM, 0);
    Utils::setRandomSource([] { return RAW_ONE / 8 * 5; });
    item->resetContent();
    EXPECT_EQ(item->getIndex(), 5);
    EXPECT_EQ(item->getAmountLabel()->getString(), "2");
}

TEST_F(SlotMachineTest, AReelSlowsAfterTwentyWrapsAndPaysTheMiddleCell) {
    setInt("prefs_key_cash", 1000);
    SlotLayer* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    cyclingDraws();
    spin(slots, 0);
    const SlotLayer::Reel& reel = slots->getReel(0);
    ASSERT_TRUE(reel.running);
    int slowFrom = 0, stopAt = 0;
    for (int f = 1; f <= 400 && reel.running; ++f) {
        frame(FRAME);
        if (!slowFrom && reel.slowing) slowFrom = f;
        if (!reel.running) stopAt = f;
    }
    EXPECT_EQ(slowFrom, 178);
    EXPECT_EQ(stopAt, 347);
    EXPECT_FALSE(hub()->isSlotRunning());
    const SlotItem* paid = middleCell(reel);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(Player::getCoins(), 1000 + paid->getValue());
}

// A frame of 0.6 s moves a slow reel 180 units, past two wrap points at once when the lower of two
// cells wraps first and the upper one was made first. Stepped through in one go, the refills would
// come in creation order and the paying one would not be the cell that rests in the middle.
TEST_F(SlotMachineTest, ALongFrameInTheFinalPhaseStillPaysTheMiddleCell) {
    setInt("prefs_key_cash", 1000);
    SlotLayer* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    cyclingDraws();
    spin(slots, 0);
    const SlotLayer::Reel& reel = slots->getReel(0);
    const float reach = 0.6f * 60.f * SlotLayer::SLOT_MIN_SPEED;
    const auto twoWrapsAhead = [&reel, reach] {
        int lower = -1, upper = -1;  // creation indexes of the two lowest cells
        for (int c = 0; c < SlotLayer::CELL_COUNT; ++c) {
            const float y = reel.cells[c]->getPositionY();
            if (lower < 0 || y < reel.cells[lower]->getPositionY()) {
                upper = lower;
                lower = c;
            } else if (upper < 0 || y < reel.cells[upper]->getPositionY()) {
                upper = c;
            }
        }
        return reel.cells[upper]->getPositionY() - reach <= -SlotItem::HEIGHT && upper < lower;
    };
    bool longFrame = false;
    for (int f = 0; f < 400 && reel.running; ++f) {
        if (!longFrame && reel.final && reel.finalCount <= 1 && twoWrapsAhead()) {
            frame(0.6f);
            longFrame = true;
        } else {
            frame(FRAME);
        }
    }
    ASSERT_TRUE(longFrame) << "no moment for the long frame came";
    ASSERT_FALSE(reel.running);
    const SlotItem* paid = middleCell(reel);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(Player::getCoins(), 1000 + paid->getValue());
}

TEST_F(SlotMachineTest, TheHubRefusesBackUntilTheLastReelStops) {
    SlotLayer* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    spin(slots, 0);
    frames(10);
    spin(slots, 1);
    while (slots->getReel(0).running)
        frame(FRAME);
    EXPECT_TRUE(slots->getReel(1).running);
    EXPECT_TRUE(hub()->isSlotRunning());
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getSlotLayer(), slots);
    while (slots->getReel(1).running)
        frame(FRAME);
    EXPECT_FALSE(hub()->isSlotRunning());
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getSlotLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

TEST_F(SlotMachineTest, EachReelSpinsFreeOnceADayThenForItsPriceOrNotAtAll) {
    setInt("prefs_key_coins", 16);
    SlotLayer* slots = openSlots();
    ASSERT_NE(slots, nullptr);
    for (int reel = 0; reel < SlotLayer::REEL_COUNT; ++reel) {
        EXPECT_TRUE(slots->getReel(reel).freeText->isVisible());
        EXPECT_FALSE(slots->getReel(reel).spinText->isVisible());
    }
    tap(slots->getReel(1).button);
    EXPECT_TRUE(slots->getReel(1).running);
    EXPECT_TRUE(Player::isFreeSpinUsed(1));
    EXPECT_EQ(Player::getDiamonds(), 16);
    EXPECT_FALSE(slots->getReel(1).freeText->isVisible());
    EXPECT_TRUE(slots->getReel(1).spinText->isVisible());
    // A press on a running reel is ignored.
    spin(slots, 1);
    EXPECT_EQ(Player::getDiamonds(), 16);
    while (slots->getReel(1).running)
        frame(FRAME);
    const int won = Player::getDiamonds() - 16;
    spin(slots, 1);
    EXPECT_EQ(Player::getDiamonds(), 16 + won - 5);
    while (slots->getReel(1).running)
        frame(FRAME);

    // The item reel's paid spin costs 10: refused when the diamonds are short, with no offer.
    Player::useFreeSpin(2);
    Player::setCoin(9);
    spin(slots, 2);
    EXPECT_FALSE(slots->getReel(2).running);
    EXPECT_EQ(Player::getDiamonds(), 9);
    EXPECT_FALSE(hub()->isSlotRunning());
}

}  // namespace
