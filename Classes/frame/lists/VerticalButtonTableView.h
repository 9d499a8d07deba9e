#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"
#include "frame/lists/CellButtonContainer.h"
#include "frame/lists/VokTableView.h"

class ResourceManager;
namespace engine {
class Scale9Sprite;
}

// A panel showing a vertical, scrolling list of button rows in a paged table view, with a scroll
// bar at its right edge once there are more than `scrollBarMinButtons` rows. Subclasses set the
// sizes in `initParams` and fill `m_buttons` in `createButtons`, one CellButtonContainer per row
// (sized to the cell) holding that row's buttons; the table presses and activates them.
//
// The rows are made each time the panel enters the scene and released when it leaves; the table
// and the scroll bar are made on the first entry and kept, and every entry opens the list at its
// start. The rows can fly in from one side (`buttonFlyIn`).
class VerticalButtonTableView : public UILayer, public VokTableViewDataSource, public VokTableViewDelegate {
public:
    static constexpr float SCROLL_BAR_WIDTH = 14.f;
    static constexpr float SCROLL_BAR_MARGIN = 3.f;
    static constexpr int SCROLL_BAR_Z = 9999;
    static constexpr int SCROLL_BAR_BG_Z = 9998;
    // The row count at which the scroll bar is shortest.
    static constexpr int SCROLL_BAR_SHORTEST_AT = 20;

    static VerticalButtonTableView* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    virtual void initParams();
    virtual void createButtons() {}
    virtual void releaseButtons();
    engine::Size cellSizeForTable(TableViewOrig* table) override;
    TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(TableViewOrig* table) override;
    void scrollViewDidScroll(ScrollViewOrig* view) override;
    void scrollViewDidZoom(ScrollViewOrig*) override {}
    void tableCellTouchBegan(engine::Touch* touch, VokTableView* table, VokTableViewCell* cell) override;
    void tableCellTouchEnded(engine::Touch* touch, VokTableView* table, VokTableViewCell* cell) override;
    void tableSwapLeft() override {}
    void tableSwapRight() override {}
    virtual CellButtonContainer* getCellContainer(int index);
    virtual int getCurPageCellAmount();

    // Rows slide in one after another, each 0.02 s after the one above it.
    void buttonFlyIn(bool fromRight);
    void createFlyInAnim(int index, bool fromRight);

    float calcScrollBarHeight();
    // 1 at the start of the list, 0 at its end.
    float calcPercentToBottom();
    void updateScrollBarPosition();
    void initScrollBar();
    void initButtonTableView();

    VokTableView* getTableView() const { return m_tableView; }
    engine::Scale9Sprite* getScrollBar() const { return m_scrollBar; }
    engine::Scale9Sprite* getScrollBarBg() const { return m_scrollBarBg; }
    VokTableViewCell* getSelectedCell() const { return m_selectedCell; }

protected:
    VokTableView* m_tableView = nullptr;  // a child
    engine::Vec2 m_savedOffset;
    ResourceManager* m_resourceManager = nullptr;
    VokTableViewCell* m_selectedCell = nullptr;
    std::vector<engine::RefPtr<CellButtonContainer>> m_buttons;
    engine::Scale9Sprite* m_scrollBar = nullptr;    // a child
    engine::Scale9Sprite* m_scrollBarBg = nullptr;  // a child
    engine::Size m_cellSize{10.f, 10.f};
    engine::Size m_viewSize{100.f, 100.f};
    int m_scrollBarMinButtons = 4;
    float m_scrollBarMinLength = 15.f;
    float m_scrollBarMaxLength = 69.f;
};
