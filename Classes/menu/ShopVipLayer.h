#pragma once

#include "data/IAPData.h"
#include "menu/ShopTabLayer.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

// The store's VIP tab: the three VIP tiers for real money, each a row with its badge, name, text
// and buy button; the title bar shows the player's VIP badge. A bought tier sets the VIP level
// when the store completes it, and the hub's refresh then hides the buttons of every tier up to
// that level. One store purchase at a time, as on the Bank tab.
class ShopVipLayer : public ShopTabLayer {
public:
    static constexpr int TIER_COUNT = IAPData::VIP_COUNT;

    static ShopVipLayer* create();
    bool init() override;

    // Tier tag + 1.
    void buyCallback(engine::Ref* sender);
    // The buttons of the tiers held go; the title bar's badge shows the level.
    void refreshButton();
    // The buy buttons show pressed while a store purchase waits for its answer.
    void update(float dt) override;

    engine::MenuItem* getBuyButton(int tier) const;
    engine::Sprite* getLevelBadge() const { return m_levelBadge; }
    engine::Node* getTierLine(int tier) const;

protected:
    void fillRow(engine::Node*, int) override {}
    void rowTouched(int) override {}

private:
    engine::Node* m_lines[TIER_COUNT] = {};
    engine::MenuItem* m_buttons[TIER_COUNT] = {};
    engine::Sprite* m_levelBadge = nullptr;
    bool m_buttonsPressed = false;
};
