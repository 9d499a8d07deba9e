#pragma once

#include <vector>

#include "frame/UILayer.h"
#include "net/rows/PlayerHistoryRankInfo.h"
#include "net/rows/PlayerRankInfo.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class RankHistoryLayer;
class RankWeeklyLayer;

// The rank panel: the friends' weekly table and the world table, one at a time behind their tab
// buttons, and the button that opens the add-friend popup. The hub fills the two lists before it
// opens the panel and again after a friend was deleted; they outlive the panel.
class RankLayer2 : public UILayer {
public:
    static constexpr float SCREEN_SCALE = 0.82417583f;  // 75 / 91
    static constexpr float SLIDE_TIME = 0.2f;
    static constexpr int WEEKLY_TAG = 0;
    static constexpr int WORLD_TAG = 1;

    // The weekly (friends) and world rank lists, in the server's order.
    static inline std::vector<PlayerRankInfo> s_playerRankInfos;
    static inline std::vector<PlayerHistoryRankInfo> s_playerHistoryRankInfos;

    static RankLayer2* create();
    bool init() override;
    bool onKeyBackClicked() override;

    void weeklyRankCallback(engine::Ref* sender);
    void historyRankCallback(engine::Ref* sender);
    void addFriendCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);
    // Reloads the current tab's table from its list.
    void reloadData();

    RankWeeklyLayer* getWeeklyLayer() const { return m_weekly; }
    RankHistoryLayer* getWorldLayer() const { return m_world; }
    bool isWeeklyShown() const { return m_weeklyShown; }
    engine::MenuItem* getWeeklyButton() const { return m_weeklyButton; }
    engine::MenuItem* getWorldButton() const { return m_worldButton; }
    engine::MenuItem* getAddFriendButton() const { return m_addFriendButton; }

private:
    bool addChildItems();
    void slideIn(engine::Node* screen);

    engine::Sprite* m_frame = nullptr;  // children of this panel's tree
    engine::MenuItem* m_weeklyButton = nullptr;
    engine::MenuItem* m_worldButton = nullptr;
    engine::MenuItem* m_addFriendButton = nullptr;
    RankWeeklyLayer* m_weekly = nullptr;
    RankHistoryLayer* m_world = nullptr;
    bool m_weeklyShown = true;
};
