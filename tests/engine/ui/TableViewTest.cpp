/*
 * Checks which cells a table view shows, where it puts them, how it reuses them and which taps it
 * reports. Rows plays the data source and logs each index it is asked for and each cell it has to
 * create; Taps plays the delegate. Tests change the public fields of Rows, then create, scroll or
 * reload a table and compare the result of shown() with the expected run of indices. Positions
 * count up from the bottom of the container, so in the default order row 0 has the highest
 * position and a new table opens at its lowest offset, 270 - 800 = -530.
 */
#include <vector>

#include "UiTest.h"
#include "engine/ui/TableView.h"

using namespace engine;
using testing_support::near;

namespace {

// Rows of a fixed size (or of the given heights), reusing queued cells.
class Rows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return m_size; }
    Size tableCellSizeForIndex(TableView* table, unsigned int idx) override {
        if (m_lengths.empty()) return TableViewDataSource::tableCellSizeForIndex(table, idx);
        // There is no bounds check, so once m_lengths is filled it needs an entry for every row up
        // to m_count.
        return Size(m_size.width, m_lengths[idx]);
    }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override {
        m_asked.push_back(idx);
        // A new cell is made only when the queue is empty, so m_created shows how well the table
        // recycles. The cell goes back without an index; setting that is left to the table, and
        // shown() checks it.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++m_created;
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(TableView*) override { return m_count; }

    unsigned int m_count = 10;
    Size m_size{200.f, 80.f};
    std::vector<float> m_lengths;  // heights, or widths of a horizontal table
    std::vector<unsigned int> m_asked;
    int m_created = 0;
};

class Taps : public TableViewDelegate {
public:
    // Stores the index and not the cell, because a cell may later be reused for another row.
    void tableCellTouched(TableView*, TableViewCell* cell) override { m_touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++m_scrolls; }
    std::vector<unsigned int> m_touched;
    int m_scrolls = 0;
};

// A table of ten 80-point rows in a window 270 high at (100, 100).
class TableViewTest : public ui_test::UiTest {
protected:
    TableView* makeTable(const Size& viewSize = Size(200.f, 270.f)) {
        // The table keeps using m_rows after this, which is how tests change the data under a live
        // table.
        TableView* table = TableView::create(&m_rows, viewSize);
        table->setPosition(Vec2(100.f, 100.f));
        table->setDelegate(&m_taps);
        scene()->addChild(table);
        return table;
    }

    // The indices of the cells the table shows; each of them is in the container.
    static std::vector<unsigned int> shown(TableView* table) {
        std::vector<unsigned int> result;
        // Asks for every index rather than stopping at the first gap, so a stray cell outside the
        // expected run is found too.
        for (unsigned int i = 0; i < table->getNumberOfCells(); ++i) {
            if (TableViewCell* cell = table->cellAtIndex(i)) {
                result.push_back(i);
                EXPECT_EQ(cell->getIdx(), i);
                EXPECT_EQ(cell->getParent(), table->getContainer());
            }
        }
        // Equal counts rule out a queued cell that was left behind in the container.
        EXPECT_EQ(table->getContainer()->getChildrenCount(), result.size());
        return result;
    }

    // Both ends are included, so an empty run cannot be written this way; tests use empty() for
    // that.
    static std::vector<unsigned int> range(unsigned int first, unsigned int last) {
        std::vector<unsigned int> result;
        for (unsigned int i = first; i <= last; ++i)
            result.push_back(i);
        return result;
    }

    Rows m_rows;
    Taps m_taps;
};

TEST_F(TableViewTest, TenRowsOf80InA270WindowShowFourAndReuseTheOneThatScrollsOut) {
    TableView* table = makeTable();
    // The window shows 530 to 800 of the container. Row 3 spans 480 to 560, so it is only partly
    // visible but still needs a cell.
    EXPECT_EQ(shown(table), range(0, 3));
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 720.f);  // cell 0 at the top
    EXPECT_FLOAT_EQ(table->cellAtIndex(3)->getPositionY(), 480.f);
    EXPECT_EQ(table->cellAtIndex(0)->getContentSize(), Size(200.f, 80.f));
    EXPECT_EQ(m_rows.m_created, 4);
    // Holding a reference keeps this address from being given to a new cell, so the pointer
    // comparison below really proves reuse.
    RefPtr<TableViewCell> first(table->cellAtIndex(0));

    // Dragged up by one row (after the finger passed the threshold).
    const Vec2 at(200.f, 200.f);
    down(at);
    move(at + Vec2(0.f, 15.f));
    move(at + Vec2(0.f, 95.f));
    // The content moved 95 - 15 = 80, to offset -450, and the window now shows 450 to 720. Row 0
    // starts exactly at 720: touching the edge does not count as visible.
    EXPECT_EQ(shown(table), range(1, 4));
    EXPECT_EQ(table->cellAtIndex(4), first.get());  // cell 0 was queued and taken back for row 4
    EXPECT_EQ(m_rows.m_created, 4);
    frames(10);
    up(at + Vec2(0.f, 95.f));

    // Scrolling through the whole list never needs more cells than fit in the window at once.
    for (float y = -450.f; y <= 0.f; y += 10.f)
        table->setContentOffset(Vec2(0.f, y));
    EXPECT_EQ(shown(table), range(6, 9));
    // A window of 270 can touch five rows of 80 at once. At offset -470 it shows 470 to 740, which
    // cuts both the row from 400 to 480 and the one from 720 to 800.
    EXPECT_LE(m_rows.m_created, 5);
}

TEST_F(TableViewTest, BottomUpPutsCellZeroAtTheBottomAndOpensAtTheTop) {
    TableView* table = TableView::create(&m_rows, Size(200.f, 270.f));
    table->setVerticalFillOrder(TableFillOrder::BOTTOM_UP);
    scene()->addChild(table);
    // Cell i now sits at 80 * i, so the opening view of 530 to 800 holds the last cells instead of
    // the first.
    EXPECT_EQ(shown(table), range(6, 9));
    EXPECT_FLOAT_EQ(table->cellAtIndex(9)->getPositionY(), 720.f);

    table->setContentOffset(Vec2(0.f, 0.f));
    EXPECT_EQ(shown(table), range(0, 3));
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(table->cellAtIndex(3)->getPositionY(), 240.f);
}

TEST_F(TableViewTest, AHorizontalTableRunsLeftToRight) {
    m_rows.m_size = Size(80.f, 100.f);
    TableView* table = TableView::create(&m_rows, Size(270.f, 100.f));
    table->setDirection(ScrollDirection::HORIZONTAL);
    scene()->addChild(table);
    EXPECT_EQ(shown(table), range(0, 3));
    EXPECT_TRUE(near(table->cellAtIndex(2)->getPosition(), Vec2(160.f, 0.f)));
    EXPECT_EQ(table->getContainerSize(), Size(800.f, 100.f));

    // Shows 80 to 350. Cell 0 ends at 80 and drops out, while cell 4 begins at 320 and comes in.
    table->setContentOffset(Vec2(-80.f, 0.f));
    EXPECT_EQ(shown(table), range(1, 4));
    table->setContentOffset(Vec2(-530.f, 0.f));
    EXPECT_EQ(shown(table), range(6, 9));
}

TEST_F(TableViewTest, RowsOfTheirOwnSizesAreStackedAndShownByTheirExtent) {
    m_rows.m_count = 5;
    m_rows.m_lengths = {100.f, 50.f, 50.f, 200.f, 30.f};  // 430 in all
    TableView* table = makeTable(Size(200.f, 180.f));
    EXPECT_EQ(shown(table), range(0, 2));  // 0-100, 100-150, 150-200 (partly)
    // Rows are stacked down from the total of 430: row 0 starts at 430 - 100 = 330 and row 2 at
    // 430 - 200 = 230.
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 330.f);
    EXPECT_FLOAT_EQ(table->cellAtIndex(2)->getPositionY(), 230.f);
    EXPECT_EQ(table->cellAtIndex(2)->getContentSize(), Size(200.f, 50.f));

    table->setContentOffset(Vec2(0.f, -110.f));  // the window shows 140-320 from the top
    EXPECT_EQ(shown(table), range(1, 3));
    table->setContentOffset(Vec2(0.f, 0.f));  // the last 180
    EXPECT_EQ(shown(table), range(3, 4));
    // Only row 4, which is 30 high, lies below it. Row 3 reaches up to 230, beyond the window's
    // 180, and keeps its full height.
    EXPECT_FLOAT_EQ(table->cellAtIndex(3)->getPositionY(), 30.f);
    EXPECT_EQ(table->cellAtIndex(3)->getContentSize(), Size(200.f, 200.f));
}

TEST_F(TableViewTest, ReloadReadsTheDataAgainAndReusesTheCells) {
    TableView* table = makeTable();
    table->setContentOffset(Vec2(0.f, -450.f));
    ASSERT_EQ(shown(table), range(1, 4));

    // Same data: the same rows are shown, asked for again.
    m_rows.m_asked.clear();
    table->reloadData();
    EXPECT_EQ(shown(table), range(1, 4));
    // Each visible row is asked for once, in order, and rows outside the window are not asked for
    // at all.
    EXPECT_EQ(m_rows.m_asked, range(1, 4));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -450.f);

    // Fewer rows than fit: they rest at the top of the window, made of reused cells.
    const int created = m_rows.m_created;
    m_rows.m_count = 3;
    table->reloadData();
    EXPECT_EQ(shown(table), range(0, 2));
    // Three rows make 240, so they rest at 270 - 240 = 30, the one offset that puts them against
    // the top.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 30.f);
    EXPECT_EQ(m_rows.m_created, created);

    m_rows.m_count = 0;
    table->reloadData();
    EXPECT_TRUE(shown(table).empty());
    EXPECT_EQ(table->getContainerSize(), Size(200.f, 0.f));
    // With nothing to show, every cell made so far must be waiting in the queue; a smaller count
    // would mean that some were lost.
    EXPECT_EQ(table->getQueuedCellCount(), static_cast<std::size_t>(created));
    for (std::size_t i = 0; i < table->getQueuedCellCount(); ++i) {
        TableViewCell* cell = table->dequeueCell();
        EXPECT_EQ(cell->getIdx(), TableViewCell::INVALID_INDEX);
        EXPECT_EQ(cell->getParent(), nullptr);
    }
}

TEST_F(TableViewTest, OnlyATapTouchesACell) {
    struct Case {
        const char* name;
        Vec2 at;
        std::vector<Vec2> moves;  // relative to `at`
        std::vector<unsigned int> touched;
    };
    // A screen position becomes a row by subtracting the window's corner and the offset: y = 250
    // gives 250 - 100 + 530 = 680, inside row 1 (640 to 720), and y = 101 gives 531, inside row 3.
    // The last row returns to its starting point, yet having passed the threshold once is enough
    // to rule out a tap.
    const Case cases[] = {
        {"at the very top", {200.f, 369.f}, {}, {0}},
        {"at the bottom of the window", {200.f, 101.f}, {}, {3}},
        {"with a small wobble", {200.f, 250.f}, {{4.f, 5.f}, {-3.f, 2.f}}, {1}},
        {"moved past the threshold", {200.f, 250.f}, {{0.f, 30.f}}, {}},
        {"moved and come back", {200.f, 250.f}, {{0.f, 30.f}, {0.f, 0.f}}, {}},
    };
    TableView* table = makeTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the top, since the positions in the table assume that offset.
        table->setContentOffset(table->minContainerOffset());
        m_taps.m_touched.clear();
        down(c.at);
        for (const Vec2& to : c.moves)
            move(c.at + to);
        frames(10);
        up(c.at + (c.moves.empty() ? Vec2() : c.moves.back()));
        EXPECT_EQ(m_taps.m_touched, c.touched);
        // The next row must start from rest, because a touch that stops a moving table does not
        // count as a tap.
        while (table->isScrolling())
            frame();
    }

    // A touch that stops a glide is not a tap.
    m_taps.m_touched.clear();
    drag(Vec2(200.f, 150.f), Vec2(200.f, 250.f), 4);
    frame();
    // Without a glide under way, the touch below would be an ordinary tap and the test would prove
    // nothing.
    ASSERT_TRUE(table->isScrolling());
    down(Vec2(200.f, 200.f));
    up(Vec2(200.f, 200.f));
    EXPECT_TRUE(m_taps.m_touched.empty());
    EXPECT_GT(m_taps.m_scrolls, 0);
}

TEST_F(TableViewTest, ATapBelowTheLastRowTouchesNothing) {
    m_rows.m_count = 2;
    makeTable();
    // Two rows make 160 and rest against the top, covering 210 to 370 on the screen, so 105 is
    // inside the window but below them.
    down(Vec2(200.f, 105.f));
    up(Vec2(200.f, 105.f));
    EXPECT_TRUE(m_taps.m_touched.empty());
    down(Vec2(200.f, 300.f));  // row 0: the rows rest at the top of the window
    up(Vec2(200.f, 300.f));
    EXPECT_EQ(m_taps.m_touched, std::vector<unsigned int>{0});
}

TEST_F(TableViewTest, InsertAndRemoveKeepIndicesConsecutive) {
    TableView* table = makeTable();
    RefPtr<TableViewCell> oldFirst(table->cellAtIndex(0));
    m_rows.m_asked.clear();

    // The data source changes before the table is told, so its count already includes the new row.
    m_rows.m_count = 11;
    table->insertCellAtIndex(0);
    EXPECT_EQ(shown(table), range(0, 3));
    EXPECT_EQ(table->cellAtIndex(1), oldFirst.get());
    // Rows already on show are moved and renumbered, not fetched again; only the new one is asked
    // for.
    EXPECT_EQ(m_rows.m_asked, std::vector<unsigned int>{0});
    // Eleven rows make 880, so the top row starts at 880 - 80 = 800.
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 800.f);  // still the top of the list

    m_rows.m_count = 10;
    table->removeCellAtIndex(0);
    EXPECT_EQ(shown(table), range(0, 3));
    // The old first cell, renumbered to 1 by the insertion, takes index 0 again and returns to 800
    // - 80 = 720.
    EXPECT_EQ(table->cellAtIndex(0), oldFirst.get());
    EXPECT_FLOAT_EQ(oldFirst->getPositionY(), 720.f);
}

}  // namespace
