/*
 * Drives a ten-row table in a 270-high window through scrolling, taps, inserts, removals and
 * reloads, and checks which cells it holds, where they stand and how they are recycled. The
 * fixture makes a new table and source for each test, so the source's counters start over. A test
 * then changes the offset or the row count and reads the outcome from the cells' indices, their
 * positions and the tags of their children.
 */
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "frame/widgets/WidgetTest.h"

using namespace engine;

namespace {

// Records the taps on cells.
class TapLog : public TableViewOrigDelegate {
public:
    void scrollViewDidScroll(ScrollViewOrig*) override {}
    void scrollViewDidZoom(ScrollViewOrig*) override {}
    void tableCellTouched(TableViewOrig*, TableViewOrigCell* cell) override {
        taps.push_back(cell->getIdx());
    }
    std::vector<unsigned int> taps;
};

// Ten cells 300 x 80 in a window 300 x 270 at (100, 100): the content is 800 high and opens at its
// start (offset y = 270 - 800 = -530), cell 0 at the top.
class TableViewOrigTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_table = TableViewOrig::create(&m_source, Size(300, 270));
        ASSERT_NE(m_table, nullptr);
        m_table->setAnchorPoint(Vec2(0, 0));
        m_table->setPosition(100, 100);
        m_table->setTableViewDelegate(&m_taps);
        m_scene->addChild(m_table);
        m_table->reloadData();
    }
    // The offset is the container's position in the window: -530 shows content y 530 to 800, and 0
    // shows y 0 to 270.
    void scrollTo(float y) { m_table->setContentOffset(Vec2(0, y)); }

    CountingSource m_source{10, Size(300, 80)};
    TapLog m_taps;
    TableViewOrig* m_table = nullptr;
};

TEST_F(TableViewOrigTest, AtItsStartTheTableHoldsOnlyTheCellsInSight) {
    EXPECT_EQ(m_table->getContainerSize(), Size(300, 800));
    EXPECT_FLOAT_EQ(m_table->getContentOffset().y, -530.f);
    // 270 / 80 is 3.375: rows 0 to 2 fit whole, and row 3, at content y 480 to 560, still shows
    // its upper 30 points.
    EXPECT_EQ(usedIndices(m_table), range(0, 3));
    EXPECT_EQ(m_table->cellAtIndex(0)->getPosition(), Vec2(0, 720));  // top-down
    EXPECT_EQ(m_table->cellAtIndex(3)->getPosition(), Vec2(0, 480));
    EXPECT_EQ(m_table->cellAtIndex(4), nullptr);
}

TEST_F(TableViewOrigTest, ScrollingByOneCellQueuesTheCellThatLeftEmptied) {
    const int reusedBefore = m_source.reused;
    // The window now covers content y 450 to 720. Row 0 begins at 720 and is just out; row 4, at
    // 400 to 480, is in by 30 points.
    scrollTo(-450);
    EXPECT_EQ(usedIndices(m_table), range(1, 4));
    EXPECT_EQ(m_table->getFreedCellCount(), 0u);  // the freed cell 0 was reused at once for cell 4
    EXPECT_EQ(m_source.reused - reusedBefore, 1);
    EXPECT_EQ(m_source.reusedWithChildren, 0);
    EXPECT_EQ(m_table->cellAtIndex(4)->getChildrenCount(), 1u);
    EXPECT_EQ(m_table->cellAtIndex(4)->getChildren().front()->getTag(), 4);
}

TEST_F(TableViewOrigTest, ScrollingThroughTheListReusesCellsInsteadOfMakingNew) {
    const int madeAtStart = m_source.made;
    for (float y = -530.f; y <= 0.f; y += 20.f)
        scrollTo(y);
    // The loop ends at -10, since its next step would be 10, so the end of the list needs its own
    // call.
    scrollTo(0);
    EXPECT_EQ(usedIndices(m_table), range(6, 9));
    // At offset -470 the window covers 470 to 740 and touches rows 0 to 4, five cells where the
    // start needs four.
    EXPECT_LE(m_source.made - madeAtStart, 1);  // at most one more cell for a row cut in two
    EXPECT_GT(m_source.reused, 5);
    EXPECT_EQ(m_source.reusedWithChildren, 0);
    for (TableViewOrigCell* cell : m_table->getUsedCells()) {
        EXPECT_EQ(cell->getParent(), m_table->getContainer());
        EXPECT_EQ(cell->getChildren().front()->getTag(), static_cast<int>(cell->getIdx()));
    }
}

TEST_F(TableViewOrigTest, AnEmptySourceGivesNoContentAndNoCell) {
    CountingSource empty(0, Size(300, 80));
    TableViewOrig* table = TableViewOrig::create(&empty, Size(300, 270));
    m_scene->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->getContainerSize(), Size(300, 0));
    EXPECT_TRUE(table->getUsedCells().empty());
    EXPECT_EQ(empty.made, 0);
    EXPECT_EQ(table->_indexFromOffset(Vec2(0, 0)), -1);
    // Updating a row the source does not have must not ask the source for a cell.
    table->updateCellAtIndex(0);
    EXPECT_EQ(empty.made, 0);
}

TEST_F(TableViewOrigTest, ATapHitsTheCellUnderTheFingerAndBelowTheLastCellTheLastOne) {
    // The window's top edge is at y 100 + 270 = 370 on screen.
    tap(200, 369);  // just under the top edge: cell 0
    tap(200, 300);  // 70 under the top: still cell 0
    tap(200, 285);  // 85 under the top: cell 1
    EXPECT_EQ(m_taps.taps, (std::vector<unsigned int>{0, 0, 1}));

    m_source.count = 2;  // two cells at the top: the rest of the window is empty
    m_table->reloadData();
    // The content is now 160 high, so its place at the top is offset 270 - 160 = 110, and the rows
    // end at y 210 on screen, above the tap at 150.
    scrollTo(m_table->minContainerOffset().y);
    m_taps.taps.clear();
    tap(200, 150);
    EXPECT_EQ(m_taps.taps, (std::vector<unsigned int>{1}));
}

TEST_F(TableViewOrigTest, ADragPastTheThresholdIsNoTap) {
    touchDown(1, 200, 250);
    touchMove(1, 200, 275);
    touchMove(1, 200, 280);
    touchUp(1, 200, 250);  // back where it began
    EXPECT_TRUE(m_taps.taps.empty());
    touchDown(1, 200, 250);
    touchMove(1, 200, 260);  // under the threshold
    touchUp(1, 200, 260);
    EXPECT_EQ(m_taps.taps.size(), 1u);
}

TEST_F(TableViewOrigTest, InsertingAndRemovingKeepTheIndicesConsecutive) {
    // The source counts the new row before the insert, because the table takes its new height from
    // it: 11 * 80 = 880.
    m_source.count = 11;
    m_table->insertCellAtIndex(1);
    EXPECT_EQ(m_table->getContainerSize().height, 880.f);
    // The four cells already held stay, those from index 1 on move up by one, and the new cell
    // makes five.
    EXPECT_EQ(usedIndices(m_table), range(0, 4));
    EXPECT_EQ(m_table->cellAtIndex(1)->getChildren().front()->getTag(), 1);  // the new one
    // A moved cell keeps the child it was built with, so the tag still shows its old index.
    EXPECT_EQ(m_table->cellAtIndex(2)->getChildren().front()->getTag(), 1);  // the old cell 1
    EXPECT_EQ(m_table->cellAtIndex(2)->getPosition(), Vec2(0, 880 - 3 * 80));

    m_table->removeCellAtIndex(1);
    m_source.count = 10;
    EXPECT_EQ(usedIndices(m_table), range(0, 3));
    EXPECT_EQ(m_table->cellAtIndex(1)->getChildren().front()->getTag(), 1);
    m_table->insertCellAtIndex(99);  // out of range
    EXPECT_EQ(usedIndices(m_table), range(0, 3));
}

TEST_F(TableViewOrigTest, ChangingTheFillOrderReloadsBottomUp) {
    m_table->setVerticalFillOrder(TableViewOrigVerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(m_table->getVerticalFillOrder(), TableViewOrigVerticalFillOrder::BOTTOM_UP);
    // Bottom-up, offset 0 shows the first rows; top-down the same offset shows rows 6 to 9.
    scrollTo(0);
    EXPECT_EQ(usedIndices(m_table), range(0, 3));
    EXPECT_EQ(m_table->cellAtIndex(0)->getPosition(), Vec2(0, 0));
}

TEST_F(TableViewOrigTest, LeavingTheSceneQueuesEveryCell) {
    // Without this reference, leaving the scene could delete the table before it is examined.
    RefPtr<TableViewOrig> keep(m_table);
    m_table->removeFromParent();
    EXPECT_TRUE(m_table->getUsedCells().empty());
    EXPECT_EQ(m_table->getFreedCellCount(), 4u);
    EXPECT_EQ(m_table->getContainer()->getChildrenCount(), 0u);
}

TEST_F(TableViewOrigTest, ScreenshotOfATableOfAlternatingCells) {
    useOffscreen();
    shot("table_view");
    EXPECT_TRUE(colorNear(at(200, 330), CountingSource::colorFor(0)));  // cell 0: 290 .. 370
    EXPECT_TRUE(colorNear(at(200, 250), CountingSource::colorFor(1)));
    EXPECT_TRUE(colorNear(at(200, 105), CountingSource::colorFor(3)));  // cut by the window
    // Row 3 spans y 50 to 130, so it would cover this point if the window did not clip it at 100.
    EXPECT_TRUE(colorNear(at(200, 95), Color4B(0, 0, 0, 255)));
}

}  // namespace
