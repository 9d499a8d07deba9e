#pragma once

#include <map>

#include "engine/ui/TableView.h"
#include "frame/EmptyLayer.h"

namespace engine {
class MenuItem;
class Scale9Sprite;
}  // namespace engine

// The profile's achievement page: the 34 achievements in one table, row 0 at the top, each
// claimed (a done mark), claimable (a claim button) or locked (dimmed, with its progress); a claim
// pays the doubled reward. Opening it, and a claim that leaves another claimable row, bring the
// first claimable row to the top of the view.
class ProfileAchievementLayer : public EmptyLayer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static constexpr float WIDTH = 800.f;
    static constexpr float CELL_WIDTH = 600.f;
    static constexpr float CELL_HEIGHT = 70.f;
    static constexpr float BAR_WIDTH = 138.f;
    static constexpr float BAR_HEIGHT = 23.f;
    static constexpr uint8_t LOCKED_OPACITY = 127;
    static constexpr float THUMB_TOP = 270.f;
    static constexpr float THUMB_BOTTOM = 10.f;

    static ProfileAchievementLayer* create();
    bool init() override;

    // Brings the first claimable row to the top of the view; nothing when none is claimable.
    void checkAchievement();
    // Row `row` at the top of the view, as far as the list reaches.
    void showAchievement(int row);
    // The content offset that puts a row at the top: from the list's top (the lowest offset) up to
    // its end (0).
    static float offsetForRow(int row, float viewHeight);
    // The thumb's height on its track for a content offset.
    static float thumbPosition(float offset, float viewHeight, float contentHeight);

    bool onTouchBegan(engine::Touch* touch) override;

    // Table data source and delegate.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::TableView* getTable() const { return m_table; }
    engine::Scale9Sprite* getThumb() const { return m_thumb; }
    // The shown cell of a row, or null.
    engine::TableViewCell* cellOfRow(int row) const;

protected:
    ~ProfileAchievementLayer() override;

private:
    bool addChildItems();
    void fillCell(engine::TableViewCell* cell, int row);
    void rewardCallback(engine::Ref* sender);
    // A claim button is pressable only while its cell is in the table's sight.
    void refreshButtonReach();
    // The table's view height for the screen's shape.
    static engine::Size tableSize();

    // Children.
    engine::TableView* m_table = nullptr;
    engine::Scale9Sprite* m_thumb = nullptr;
    // The claim button in each cell that has one (the table keeps the cells).
    std::map<engine::TableViewCell*, engine::MenuItem*> m_claimButtons;
};
