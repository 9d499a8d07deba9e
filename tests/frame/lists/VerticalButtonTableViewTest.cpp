/*
 * Runs a list of button rows inside a scene and checks its scroll bar, its taps, its drags, its
 * fly-in and its return to the scene. MailList supplies the sizes and the rows, and logs the tag
 * of each pressed button. Entering the scene builds the rows, so a test shows a list first and
 * then scrolls it, taps it or takes it out again. Touches are given in screen coordinates, while
 * the bar is measured in those of the list.
 */
#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/UILayerManager.h"
#include "frame/lists/VerticalButtonTableView.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/WidgetTest.h"

using namespace engine;

namespace {

// A mail list as the mail screens make it: 600 x 270 with rows of 580 x 80, each row one
// 200 x 60 button (alternating colours) at x 20 of its row; pressing row i logs i.
class MailList : public VerticalButtonTableView {
public:
    static MailList* create(int rows) {
        return createWith<MailList>([&](MailList& list) {
            // The row count is set before init(), so that a build can rely on it from then on.
            list.m_rowCount = rows;
            return list.init();
        });
    }
    void initParams() override {
        // The base runs first, so that the two sizes set here have the last word.
        VerticalButtonTableView::initParams();
        m_viewSize = Size(600, 270);
        m_cellSize = Size(580, 80);
    }
    void createButtons() override {
        // Counts the builds, which lets a test tell a rebuilt list from one that kept its rows.
        ++builds;
        for (int i = 0; i < m_rowCount; ++i) {
            CellButtonContainer* row = CellButtonContainer::create();
            row->setContentSize(m_cellSize);
            const Color4B colour = i % 2 ? Color4B(200, 60, 60, 255) : Color4B(60, 60, 200, 255);
            ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(LayerColor::create(colour, 200, 60),
                                                                      LayerColor::create(colour, 200, 60),
                                                                      this, menu_selector(MailList::onRow));
            // The tag is the only thing that tells onRow() which row was pressed.
            button->setTag(i);
            // The position is the button's centre: 200 x 60 around (120, 40) covers x 20 to 220
            // and y 10 to 70 of the row.
            button->setPosition(120, 40);
            row->addChild(button);
            m_buttons.emplace_back(row);
        }
    }
    void onRow(Ref* sender) { pressed.push_back(static_cast<Node*>(sender)->getTag()); }
    void setRowCount(int rows) { m_rowCount = rows; }
    float barLength() const { return getScrollBar()->getContentSize().height; }
    // The bar is placed by its centre, so its ends lie half a length away: a bar 42 long centred
    // at y 249 has its top at 270.
    float barTop() const { return getScrollBar()->getPositionY() + barLength() / 2; }
    float barBottom() const { return getScrollBar()->getPositionY() - barLength() / 2; }

    int builds = 0;
    std::vector<int> pressed;

private:
    int m_rowCount = 0;
};

// The list with its bottom-left corner at (200, 100): row 0's button is at x 210 - 410,
// y 300 - 360 at the start (its row spans 290 - 370).
class VerticalButtonTableViewTest : public WidgetTest {
protected:
    MailList* show(int rows) {
        MailList* list = MailList::create(rows);
        list->setAnchorPoint(Vec2(0, 0));
        list->setPosition(200, 100);
        m_scene->addChild(list);
        return list;
    }
};

TEST_F(VerticalButtonTableViewTest, TheScrollBarShowsForMoreThanFourRowsAndShrinksWithTheirNumber) {
    struct Case {
        int rows;
        bool shown;
        float length;
    };
    // Four rows are 320 high, more than the window, and still show no bar: the number of rows
    // decides, not their height. From five rows on each further row takes 3.375 off the length:
    // 65.625 - 7 * 3.375 = 42 at 12 rows, then 42 - 8 * 3.375 = 15 at 20, where the shrinking
    // stops.
    for (const Case& c : {Case{4, false, 0}, Case{5, true, 65.625f}, Case{12, true, 42.f},
                          Case{20, true, 15.f}, Case{40, true, 15.f}}) {
        MailList* list = show(c.rows);
        ASSERT_NE(list->getScrollBar(), nullptr);
        EXPECT_EQ(list->getScrollBar()->isVisible(), c.shown) << c.rows;
        EXPECT_EQ(list->getScrollBarBg()->isVisible(), c.shown) << c.rows;
        if (c.shown) {
            EXPECT_FLOAT_EQ(list->barLength(), c.length) << c.rows;
            EXPECT_FLOAT_EQ(list->getScrollBar()->getContentSize().width, 14.f);
            // Half the bar's width of 14 and a margin of 3 from the right edge of the 600-wide
            // list.
            EXPECT_FLOAT_EQ(list->getScrollBar()->getPositionX(), 600 - 7 - 3);
        }
        EXPECT_EQ(list->getScrollBarBg()->getContentSize(), Size(14, 270));
        // Takes the list out before the next case, so the scene holds one at a time.
        list->removeFromParent();
    }
}

TEST_F(VerticalButtonTableViewTest, TheBarRunsFromTheTopAtTheStartToTheBottomAtTheEnd) {
    MailList* list = show(10);
    EXPECT_FLOAT_EQ(list->calcPercentToBottom(), 1.f);
    EXPECT_FLOAT_EQ(list->barTop(), 270.f);
    list->getTableView()->setContentOffset(Vec2(0, 0));  // the end
    EXPECT_FLOAT_EQ(list->calcPercentToBottom(), 0.f);
    EXPECT_FLOAT_EQ(list->barBottom(), 0.f);
    // Dragged up through the router: the bar follows the list as it scrolls.
    list->getTableView()->setContentOffset(list->getTableView()->minContainerOffset());
    // At x 500 the finger is to the right of the buttons, so the drag presses none of them.
    touchDown(1, 500, 150);
    touchMove(1, 500, 180);
    touchMove(1, 500, 280);
    // Read while the finger is still down: the bar has to move during the drag and not just after
    // the lift.
    EXPECT_LT(list->barTop(), 270.f);
    touchUp(1, 500, 280);
}

TEST_F(VerticalButtonTableViewTest, ATapOnARowButtonActivatesItThroughTheTable) {
    MailList* list = show(10);
    tap(300, 330);  // row 0
    tap(300, 250);  // row 1
    tap(450, 250);  // beside row 1's button: nothing
    EXPECT_EQ(list->pressed, (std::vector<int>{0, 1}));
    // Row 1 spans y 210 to 290, so the last two taps both fall in it.
    EXPECT_EQ(list->getSelectedCell()->getIdx(), 1u);
}

TEST_F(VerticalButtonTableViewTest, AListWhoseRowsFitShowsRowZeroAtTheTopAndGoesBackThereAfterADrag) {
    MailList* list = show(3);
    VokTableView* table = list->getTableView();
    // The rows are 240 high in a window of 270, so the offset that puts row 0 at the top is
    // positive: 30.
    const float top = 270 - 3 * 80;
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
    EXPECT_FALSE(list->getScrollBar()->isVisible());
    for (float to : {150.f, 330.f}) {
        touchDown(1, 500, 240);
        // A first step of 25 points in the drag's direction gets past the move threshold before
        // the long move to the target.
        touchMove(1, 500, 240 + (to > 240 ? 25.f : -25.f));
        touchMove(1, 500, to);
        touchUp(1, 500, to);
        // Gives the list time to move back; the offset is right only once that has ended.
        frames(60);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, top) << to;
    }
}

TEST_F(VerticalButtonTableViewTest, EnteringTheSceneAgainOpensTheListAtItsStartWithNothingDoubled) {
    MailList* list = show(10);
    RefPtr<MailList> keep(list);
    // Scrolled to the end first, so that a list which merely kept its offset would fail the check
    // for the start below.
    list->getTableView()->setContentOffset(Vec2(0, 0));
    const std::size_t children = list->getChildrenCount();
    for (int round = 0; round < 2; ++round) {
        list->removeFromParent();
        frame();
        m_scene->addChild(list);
        frame();
    }
    // One build on the first entry and one for each of the two rounds.
    EXPECT_EQ(list->builds, 3);
    // The count stays at 10 and does not grow to 30, so the rows of an earlier build are dropped
    // before the new ones are added.
    EXPECT_EQ(list->getCurPageCellAmount(), 10);
    EXPECT_EQ(list->getChildrenCount(), children);  // one table, one bar, one bar background
    EXPECT_FLOAT_EQ(list->getTableView()->getContentOffset().y, 270 - 800);
    EXPECT_FLOAT_EQ(list->barTop(), 270.f);
    UILayerManager* stack = UILayerManager::getInstance();
    EXPECT_EQ(stack->getTopLayer(), list->getTableView());
    tap(300, 330);
    // A single entry shows that the button is reached once, although the list has entered the
    // scene three times.
    EXPECT_EQ(list->pressed, (std::vector<int>{0}));
}

TEST_F(VerticalButtonTableViewTest, RowsFlyInOneAfterAnotherAndEndCentred) {
    MailList* list = show(10);
    list->buttonFlyIn(true);
    CellButtonContainer* first = list->getCellContainer(0);
    CellButtonContainer* third = list->getCellContainer(2);
    // Row 8 lies outside the window, which shows rows 0 to 3 at the start, and so it gets no
    // action.
    CellButtonContainer* hidden = list->getCellContainer(8);
    // A row rests at x (600 - 580) / 2 = 10 and starts its flight 800 to the right of that.
    EXPECT_FLOAT_EQ(first->getPositionX(), 10 + 800);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(hidden->numberOfRunningActions(), 0u);
    frames(3);
    EXPECT_LT(first->getPositionX(), third->getPositionX());  // the third starts 0.04 s later
    frames(30);
    for (CellButtonContainer* row : {first, third}) {
        EXPECT_NEAR(row->getPositionX(), 10.f, 1e-3);
        EXPECT_EQ(row->getOpacity(), 255);
        EXPECT_EQ(row->getChildren().front()->getOpacity(), 255);
    }
}

TEST_F(VerticalButtonTableViewTest, ScreenshotOfAVerticalButtonList) {
    useOffscreen();
    MailList* list = show(10);
    shot("vertical_button_list");
    EXPECT_TRUE(colorNear(at(300, 330), Color4B(60, 60, 200, 255)));  // row 0's button
    EXPECT_TRUE(colorNear(at(300, 250), Color4B(200, 60, 60, 255)));  // row 1's
    // Row 3's button covers y 60 to 120, so it would show here if the window did not cut it off at
    // y 100.
    EXPECT_TRUE(colorNear(at(300, 95), Color4B(0, 0, 0, 255)));       // below the window
    // The light scroll bar (scrollbar_v.png) at the top right, over its dark track
    // (scrollbar_bg_v.png) down the right edge. The placeholder art carries its name across its
    // middle, so the bar is judged by its brightness and the track by its border.
    const Vec2 bar = list->getScrollBar()->convertToWorldSpace(Vec2(7, list->barLength() / 2));
    EXPECT_GT(at(bar.x, bar.y).r, 150);
    EXPECT_FLOAT_EQ(list->barTop(), 270.f);
    // The track's bottom border: 0.55 of its #505050 fill.
    const Vec2 track = list->getScrollBarBg()->convertToWorldSpace(Vec2(3, 1));
    // 0x50 is 80, and 80 * 0.55 = 44; the last argument allows a small difference in colour.
    EXPECT_TRUE(colorNear(at(track.x, track.y), Color4B(44, 44, 44, 255), 4));
    EXPECT_TRUE(colorNear(at(track.x - 20, track.y), Color4B(0, 0, 0, 255)));
}

}  // namespace
