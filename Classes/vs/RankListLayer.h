#pragma once

#include <string>

#include "frame/EmptyLayer.h"
#include "frame/lists/TableViewOrigDataSource.h"
#include "frame/lists/TableViewOrigDelegate.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class RankTableView;
class TableViewOrig;
class TableViewOrigCell;

// What the weekly and the world table screens of the rank panel share: the background with its
// title, list box, table, scroll bar, close button and the countdown to the next ranking, and the
// row plate with its rank, medal, name and wins. Each screen is its table's data source and
// delegate; the subclass says which list it shows and what a row carries beyond that.
class RankListLayer : public EmptyLayer, public TableViewOrigDataSource, public TableViewOrigDelegate {
public:
    static constexpr int BACKGROUND_TAG = 5;
    static constexpr int TABLE_TAG = 6;
    static constexpr float ROW_WIDTH = 615.f;
    static constexpr float ROW_HEIGHT = 76.f;

    // The thumb's height for the offset o of a table whose view is v high and whose content is c.
    static float thumbY(float v, float c, float o);

    // Reloads the table from its list and shows its start (the countdown stays as it was built).
    void refreshData();
    void enableRankList();
    void disableRankList();
    // The close button: the hub, the parent of the panel, closes the panel.
    void backCallback(engine::Ref* sender);

    engine::Size cellSizeForTable(TableViewOrig* table) override;
    TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) override;
    void scrollViewDidScroll(ScrollViewOrig* view) override;
    void scrollViewDidZoom(ScrollViewOrig*) override {}
    void tableCellTouched(TableViewOrig* table, TableViewOrigCell* cell) override;

    RankTableView* getTable() const { return m_table; }
    engine::Scale9Sprite* getThumb() const { return m_thumb; }
    engine::LabelBMFont* getCountdownTime() const { return m_countdownTime; }
    engine::LabelBMFont* getDaysWord() const { return m_daysWord; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

protected:
    struct RowText {
        std::string name;
        int wins = 0;
    };
    struct Layout {
        const char* titleKey;
        float trackBottom;
        float winsCaptionX;
        float winsX;
    };

    bool initList(const Layout& layout);
    virtual RowText rowText(unsigned int position) const = 0;
    // Adds what a row carries besides its plate and texts (its buttons).
    virtual void addRowButtons(engine::Node* plate, unsigned int position) = 0;
    // A tap that ended on a row, with the button under it (null for none).
    virtual void rowTapped(unsigned int position, engine::Node* button) = 0;

private:
    bool buildCountdown(engine::Node* background);

    Layout m_layout{};
    RankTableView* m_table = nullptr;  // children of this screen's tree
    engine::Scale9Sprite* m_thumb = nullptr;
    engine::LabelBMFont* m_countdownTime = nullptr;
    engine::LabelBMFont* m_daysWord = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
};
