#pragma once

#include "menu/ShopTabLayer.h"

namespace engine {
class MenuItem;
}

// The store's Bank tab: the eight currency packs for real money, row r showing pack r of the
// store catalogue (the 8000-diamond pack at the top), and the offer wall. A row's tap starts the
// store purchase of its pack, under the special-offer id while the special offer runs; there is
// no confirm step, and IAPManager credits what the store completes. One store purchase at a time:
// while one waits for the store's answer the rows' buy buttons show pressed and a tap starts
// nothing.
//
// While the special offer runs a row shows its bonus (an animated badge and "+amount"), without it
// rows 2 and 5 are "most popular", 3 and 7 "best value"; until the player first pays, every row
// carries the ad-free badge.
class ShopBankLayer : public ShopTabLayer {
public:
    static constexpr float ROW_HEIGHT = 80.f;
    static constexpr int BADGE_FRAME_COUNT = 7;
    static constexpr float BADGE_FRAME_TIME = 0.2f;
    static constexpr const char* BADGE_FRAME = "Images/ui/discount/discount_h_%d_%d.png";
    static constexpr int BONUS_RATE = 100;
    // With the cash packs in sight: the content offset's y that displayCoins sets.
    static constexpr float COINS_OFFSET_Y = -80.f;

    static ShopBankLayer* create();
    bool init() override;

    // Pack r of the sender's tag.
    void buyCallback(engine::Ref* sender);
    void freeDiamondsCallback(engine::Ref* sender);
    // Scrolls to the cash packs.
    void displayCoins();
    // The rows again (after the special offer ended or the first payment), keeping the scroll.
    void refreshItems();
    void disableTableView();
    void enableTableView();

    // The buy buttons show pressed while a store purchase waits for its answer.
    void update(float dt) override;

    engine::MenuItem* getFreeDiamondsButton() const { return m_freeDiamonds; }

protected:
    void fillRow(engine::Node* line, int row) override;
    void rowTouched(int row) override;

private:
    void buy(int pack);
    void showButtonsPressed(bool pressed);

    engine::MenuItem* m_freeDiamonds = nullptr;
    bool m_buttonsPressed = false;
};
