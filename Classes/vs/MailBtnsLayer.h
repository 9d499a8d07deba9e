#pragma once

#include "frame/lists/VerticalButtonTableView.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class MailListLayer;

// The mail panel: tabs for the player's mails, the administrators' mails and the friend
// requests, each a MailListLayer sliding in from the right, and a back button. Leaving a tab or
// the panel first sends the changes queued on it.
class MailBtnsLayer : public VerticalButtonTableView {
public:
    static constexpr float SLIDE_TIME = 0.2f;

    static MailBtnsLayer* create();
    bool init() override;
    // Its own list stays empty: its table is kept to a point, so it takes no touch off the tabs.
    void initParams() override;
    bool onKeyBackClicked() override;

    void showMyMails(engine::Ref* sender);
    void showAdminMails(engine::Ref* sender);
    void showFriendRequests(engine::Ref* sender);
    void showMyMailsCallBack();
    void showAdminMailsCallBack();
    void showFriendRequestsCallBack();
    void backCallback(engine::Ref* sender);
    void switchToCallback();

    MailListLayer* getCurrentList() const { return m_current; }
    engine::Sprite* getTabFrame() const { return m_frame; }
    engine::MenuItem* getTabButton(int tab) const { return m_tabs[tab]; }
    engine::MenuItem* getBackButton() const { return m_backButton; }

private:
    bool addChildItems();
    void showTab(engine::Ref* sender, engine::SEL_CallFunc switchMember);
    void switchTo(int tab);

    engine::Sprite* m_frame = nullptr;  // children of this panel's tree
    engine::MenuItem* m_tabs[3] = {};
    engine::MenuItem* m_backButton = nullptr;
    MailListLayer* m_screens[3] = {};
    MailListLayer* m_current = nullptr;
};
