/*
 * Sends touches to a table of two-button rows and checks when a finger presses, activates, scrolls
 * or swipes. The table reports touches to Forwarder, which hands them to the cell under the
 * finger, and the buttons write what happens to them into one shared log. Swipes go to the
 * delegate as well, judged by distance and by speed. Time comes from a clock that the tests move
 * by hand, so a gesture's speed does not depend on how fast the test runs.
 */
#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "frame/lists/VokTableView.h"
#include "frame/widgets/WidgetTest.h"

using namespace engine;

namespace {

// Rows 300 x 80; each holds a left button (x 0-100) and a right one (x 150-250), full height,
// named r<row>L and r<row>R, logging into one list.
class ButtonRows : public VokTableViewDataSource {
public:
    // The log is borrowed, so it has to outlive this source.
    explicit ButtonRows(std::vector<std::string>* log) : m_log(log) {}
    Size cellSizeForTable(TableViewOrig*) override { return Size(300, 80); }
    unsigned int numberOfCellsInTableView(TableViewOrig*) override { return count; }
    TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) override {
        // A recycled cell is cleared before it is filled; otherwise the buttons of its former row
        // would stay beside the new ones.
        TableViewOrigCell* cell = table->dequeueCell();
        if (cell)
            cell->removeAllChildren();
        else
            cell = VokTableViewCell::create();
        CellButtonContainer* row = CellButtonContainer::create();
        row->setAnchorPoint(Vec2(0, 0));
        row->setContentSize(Size(300, 80));
        for (auto [side, x] : {std::pair{"L", 0.f}, std::pair{"R", 150.f}}) {
            ProbeButton* button = ProbeButton::create(m_log, "r" + std::to_string(idx) + side, 100, 80);
            // With the anchor at the corner, x is the button's left edge, which leaves a gap from
            // x 100 to 150 between the two.
            button->setAnchorPoint(Vec2(0, 0));
            button->setPosition(x, 0);
            row->addChild(button);
        }
        cell->addChild(row);
        return cell;
    }
    unsigned int count = 10;

private:
    std::vector<std::string>* m_log;
};

// The delegate as the list screens are: it presses and activates through the cells.
class Forwarder : public VokTableViewDelegate {
public:
    void scrollViewDidScroll(ScrollViewOrig*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollViewOrig*) override {}
    void tableCellTouchBegan(Touch* touch, VokTableView*, VokTableViewCell* cell) override {
        // Without this hand-over the cell would not learn of the touch and no button would be
        // pressed.
        cell->tableCellTouchBegan(touch);
    }
    void tableCellTouchEnded(Touch* touch, VokTableView*, VokTableViewCell* cell) override {
        cell->tableCellTouchEnded(touch);
    }
    void tableSwapLeft() override { swaps.push_back("left"); }
    void tableSwapRight() override { swaps.push_back("right"); }
    std::vector<std::string> swaps;
    int scrolls = 0;
};

// A paged table whose clock the test sets.
class TimedTable : public VokTableView {
public:
    static TimedTable* create(VokTableViewDataSource* source, const Size& viewSize) {
        TimedTable* table =
            createWith<TimedTable>([&](TimedTable& t) { return t.initWithViewSize(viewSize, nullptr); });
        table->setDataSource(source);
        // The content size comes from the source's row count and sizes, so the source has to be
        // set first.
        table->_updateContentSize();
        readScreenDensity();
        return table;
    }
    double now = 1000.0;

protected:
    // Replaces the real time, so the time between touch down and lift is exactly what a test adds
    // to now.
    double timeOfDay() const override { return now; }
};

// The table 300 x 270 at (100, 100) at its start: row 0 spans y 290 - 370 on screen, its left
// button x 100 - 200 and its right one x 250 - 350.
class VokTableViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_table = TimedTable::create(&m_rows, Size(300, 270));
        m_table->setAnchorPoint(Vec2(0, 0));
        m_table->setPosition(100, 100);
        m_table->setTableViewDelegate(&m_forwarder);
        m_scene->addChild(m_table);
        m_table->reloadData();
        // Taken after the reload, which puts the list at its start; tests compare with it and
        // return to it between gestures.
        m_start = m_table->getContentOffset();
    }
    bool logged(const std::string& line) const {
        return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
    }

    // Declared before m_rows, which is given its address.
    std::vector<std::string> m_log;
    ButtonRows m_rows{&m_log};
    Forwarder m_forwarder;
    TimedTable* m_table = nullptr;
    Vec2 m_start;
};

TEST_F(VokTableViewTest, TheMoveThresholdFollowsTheScreenDensity) {
    EXPECT_FLOAT_EQ(VokTableView::s_fScreenDensity, 1.5f);
    // 22.5 / 1.5 is 15, so the threshold is 15 points for each unit of density.
    EXPECT_FLOAT_EQ(VokTableView::s_xAxisMoveThreshold, 22.5f);
    EXPECT_FLOAT_EQ(VokTableView::s_yAxisMoveThreshold, 22.5f);
    ASSERT_NE(VokTableView::create(&m_rows, Size(100, 100)), nullptr);
    // The threshold is static and shared by the tables. Making another one must not scale it a
    // second time, which would give 22.5 * 1.5 = 33.75.
    EXPECT_FLOAT_EQ(VokTableView::s_yAxisMoveThreshold, 22.5f);
}

TEST_F(VokTableViewTest, AFingerThatMovesLessThanTheThresholdStillActivatesTheButton) {
    touchDown(1, 150, 340);
    EXPECT_TRUE(m_table->isAnyUsedCellSelected());
    touchMove(1, 150, 320);  // 20 points: past the scroll view's 20, not past 22.5
    EXPECT_TRUE(m_table->isAnyUsedCellSelected());
    touchUp(1, 150, 320);
    // On the lift the button is first released and then activated.
    EXPECT_EQ(m_log, (std::vector<std::string>{"r0L selected", "r0L unselected", "r0L activated"}));
    EXPECT_FALSE(m_table->isAnyUsedCellSelected());
}

TEST_F(VokTableViewTest, AFingerThatMovesPastTheThresholdScrollsAndActivatesNothing) {
    touchDown(1, 150, 340);
    touchMove(1, 150, 310);  // 30 points: the press is cancelled
    EXPECT_FALSE(m_table->isAnyUsedCellSelected());
    touchMove(1, 150, 300);  // the content follows from here on
    touchUp(1, 150, 300);
    EXPECT_EQ(m_log, (std::vector<std::string>{"r0L selected", "r0L unselected"}));
    // Only the move from 310 to 300 scrolls the list; the 30 points that passed the threshold are
    // not made up for.
    EXPECT_FLOAT_EQ(m_table->getContentOffset().y, m_start.y - 10);
    EXPECT_GT(m_forwarder.scrolls, 0);
}

TEST_F(VokTableViewTest, ATouchBeganBetweenButtonsPressesNothingButAButtonUnderItsEndIsActivated) {
    touchDown(1, 220, 340);  // between r0L and r0R
    EXPECT_FALSE(m_table->isAnyUsedCellSelected());
    touchMove(1, 260, 340);  // sideways; the list keeps x at the start, so the threshold is not passed
    touchUp(1, 260, 340);
    // The press is decided where the touch begins and the activation where it ends, so r0R is
    // activated without ever being selected.
    EXPECT_EQ(m_log, (std::vector<std::string>{"r0R activated"}));
}

TEST_F(VokTableViewTest, HiddenButtonsInACellStillTakeTheirTouches) {
    // From the cell to its row container, and from there to the left button, the first one added.
    m_table->cellAtIndex(0)->getChildren().front()->getChildren().front()->setVisible(false);
    tap(150, 340);
    EXPECT_EQ(m_log, (std::vector<std::string>{"r0L selected", "r0L unselected", "r0L activated"}));
}

TEST_F(VokTableViewTest, InSingleTabModeASidewaysDragNeitherMovesTheListNorSwipes) {
    touchDown(1, 110, 200);
    // The axis is locked as soon as the finger is down, before it has moved.
    EXPECT_TRUE(m_table->isLockedVertical());
    // 190 points sideways in all, more than the 120 that count as a swipe in multiple tab mode.
    for (float x : {150.f, 200.f, 250.f, 300.f})
        touchMove(1, x, 200);
    EXPECT_EQ(m_table->getContentOffset(), m_start);
    EXPECT_TRUE(m_table->isDirectionLocked());
    touchUp(1, 300, 200);
    EXPECT_EQ(m_table->getContentOffset(), m_start);
    EXPECT_TRUE(m_forwarder.swaps.empty());
    EXPECT_FALSE(m_table->isDirectionLocked());
}

TEST_F(VokTableViewTest, InMultipleTabModeTheFirstMoveLocksTheAxisAndALongSidewaysLiftSwipes) {
    m_table->setIsMultipleTab(true);
    EXPECT_EQ(m_table->getDirection(), ScrollViewOrigDirection::BOTH);
    struct Case {
        float dx;
        const char* swipe;
    };
    // The name is the reverse of the finger's direction: a finger going right reports left.
    for (const Case& c : {Case{120, "left"}, Case{-120, "right"}}) {
        m_forwarder.swaps.clear();
        m_table->now += 10.0;  // slow: only the distance counts
        touchDown(1, 230, 200);
        // 30 points sideways against 5 upwards.
        touchMove(1, 230 + c.dx / 4, 205);  // more sideways than up: locked horizontal
        EXPECT_FALSE(m_table->isLockedVertical());
        touchMove(1, 230 + c.dx / 2, 260);  // the vertical part is pinned
        EXPECT_FLOAT_EQ(m_table->getContentOffset().y, m_start.y);
        // This is the time between touch down and lift: 120 points in 10 s are just 12 a second.
        m_table->now += 10.0;
        touchUp(1, 230 + c.dx, 200);
        EXPECT_EQ(m_forwarder.swaps, std::vector<std::string>{c.swipe}) << c.dx;
        // The next case starts from the same place, and the frames let any movement left over from
        // the lift run out.
        m_table->setContentOffset(m_start);
        frames(30);
    }
}

TEST_F(VokTableViewTest, AShortSwipeCountsByItsSpeedAndAnUntimedOneByItsDistanceOnly) {
    m_table->setIsMultipleTab(true);
    struct Case {
        double seconds;
        float dx;
        std::vector<std::string> swipes;
    };
    // 50 points: in 1 s that is 50 points a second (a swipe), in 10 s only 5; timed at 0 no speed.
    for (const Case& c : {Case{1.0, 50, {"left"}}, Case{10.0, 50, {}}, Case{0.0, 50, {}},
                          Case{0.0, 120, {"left"}}, Case{1.0, -50, {"right"}}}) {
        m_forwarder.swaps.clear();
        touchDown(1, 230, 200);
        // The move halfway sets the horizontal lock before the lift is judged.
        touchMove(1, 230 + c.dx / 2, 200);
        // The clock moves only here, so the gesture lasts exactly c.seconds.
        m_table->now += c.seconds;
        touchUp(1, 230 + c.dx, 200);
        EXPECT_EQ(m_forwarder.swaps, c.swipes) << c.seconds << " s, " << c.dx;
        m_table->setContentOffset(m_start);
        frames(30);
    }
}

TEST_F(VokTableViewTest, TheVisibleRangeIsTheRowsInSight) {
    // Starting at -1, which is no valid row, shows that both values really are written.
    int start = -1;
    int end = -1;
    m_table->getStartAndEndIdx(start, end);
    EXPECT_EQ(start, 0);
    // The end is inclusive and counts a row that is cut by the window: of row 3 just 30 points
    // show.
    EXPECT_EQ(end, 3);
    m_table->setContentOffset(Vec2(0, 0));
    m_table->getStartAndEndIdx(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 9);
}

}  // namespace
