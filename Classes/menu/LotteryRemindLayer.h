#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

// The prize wheel's prize popup: the prize's icon and amount on a panel, and OK, which closes it
// through the wheel.
class LotteryRemindLayer : public UILayer {
public:
    // Prize kinds: 1 first-aid kits, 2 grenades, 3 cash, 4 diamonds.
    enum Kind { KIND_AID = 1, KIND_GRENADE = 2, KIND_CASH = 3, KIND_DIAMOND = 4 };

    static LotteryRemindLayer* create();
    bool init() override;

    // Shows the prize of the wheel's sector with the icon of its kind.
    void setContent(int kind, int sector);
    void closeCallback(engine::Ref* sender);

    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::Node* getPanel() const { return m_panel; }

private:
    bool addChildItems();

    // Children.
    engine::Node* m_panel = nullptr;
    engine::MenuItem* m_okButton = nullptr;
};
