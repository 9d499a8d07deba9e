#pragma once

#include <array>
#include <string>

#include "frame/UILayer.h"
#include "frame/lists/TableViewOrigDataSource.h"
#include "frame/lists/TableViewOrigDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class MenuItem;
class Scale9Sprite;
}  // namespace engine
class Cmd;
class TableViewOrig;

// One player of a rank list: name, level and four statistics, and for another player of the
// weekly (friends) list a button that deletes the friendship, after which the hub fetches the
// rank lists again. A child of the rank panel that claims every touch while it is up.
class FriendDetailsLayer2 : public UILayer, public TableViewOrigDataSource, public TableViewOrigDelegate {
public:
    static constexpr int STATISTIC_COUNT = 5;
    static constexpr int SHOWN_STATISTICS = 4;

    static FriendDetailsLayer2* create();
    bool init() override;

    // The weekly form.
    void setOwnerID(const std::string& id);
    void setOwnerID(const std::string& id, bool fromWorldList);
    void refreshValue(bool fromWorldList);

    void backButtonCallback(engine::Ref* sender);
    void delFriendButtonCallback(engine::Ref* sender);
    void delFriendOKCallback();
    void delFriendCancelCallback() {}
    void delFriendNetworkCallback(Cmd* cmd);
    void finalCallback();
    void backOverCallback();

    engine::Size cellSizeForTable(TableViewOrig* table) override;
    TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(TableViewOrig* table) override;
    void scrollViewDidScroll(ScrollViewOrig* view) override;
    void scrollViewDidZoom(ScrollViewOrig*) override {}
    void tableCellTouched(TableViewOrig*, TableViewOrigCell*) override {}

    // The thumb's height for the offset o of a table whose view is v high and whose content is c.
    static float thumbY(float v, float c, float o);

    const std::string& getOwnerID() const { return m_ownerID; }
    const std::string& getValue(int statistic) const { return m_values[static_cast<std::size_t>(statistic)]; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelBMFont* getLevelLabel() const { return m_level; }
    engine::MenuItem* getDeleteButton() const { return m_deleteButton; }
    engine::MenuItem* getBackButton() const { return m_backButton; }
    TableViewOrig* getTable() const { return m_table; }

private:
    bool addChildItems();
    // The rank panel's table this popup was opened from takes touches again.
    void enableOrigin();

    bool m_fromWorldList = false;
    bool m_closing = false;
    std::string m_ownerID;
    std::array<std::string, STATISTIC_COUNT> m_keys;
    std::array<std::string, STATISTIC_COUNT> m_values;
    // Children of this popup's tree.
    engine::LabelTTF* m_name = nullptr;
    engine::LabelBMFont* m_level = nullptr;
    TableViewOrig* m_table = nullptr;
    engine::Scale9Sprite* m_thumb = nullptr;
    engine::MenuItem* m_backButton = nullptr;
    engine::MenuItem* m_deleteButton = nullptr;
};
