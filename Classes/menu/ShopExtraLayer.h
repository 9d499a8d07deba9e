#pragma once

#include "data/Buffer.h"
#include "menu/ShopTabLayer.h"

// The store's Extra tab: the eight buffs for diamonds, buff 0 at the top. A permanent buff (0-2)
// not yet owned is bought through the hub's priced confirm dialog, an unlocked counted buff (3-7)
// through the hub's buff pack dialog; a locked or owned row does nothing. Short of diamonds, the
// confirm's OK opens the money-shortage offer for the shortfall (buyResult runs again once its
// pack is bought), or, beyond the largest offer, the box that leads to the Bank tab. The title
// bar shows what the player holds of each buff.
class ShopExtraLayer : public ShopTabLayer {
public:
    static constexpr float ROW_HEIGHT = 80.f;
    static constexpr uint8_t LOCKED_OPACITY = 127;

    static ShopExtraLayer* create();
    bool init() override;

    // The buff of the sender's tag.
    void buyCallback(engine::Ref* sender);
    // OK on a permanent buff: pays and gives it, or opens the offer or the box.
    void buyResult();
    void cancelResult();
    // The buff's count in the title bar; the list's touch comes back on at once.
    void refreshBuff(int buff);
    void refreshAllBuff();
    // The list's touch, on again after 0.1 s.
    void enableListTouch();

    int getSelectedBuff() const { return m_selectedBuff; }
    engine::Sprite* getBuffIcon(int buff) const { return isBuff(buff) ? m_icons[buff] : nullptr; }
    engine::LabelBMFont* getBuffCount(int buff) const { return isBuff(buff) ? m_counts[buff] : nullptr; }

protected:
    void fillRow(engine::Node* line, int row) override;
    void rowTouched(int row) override;

private:
    static bool isBuff(int buff) { return buff >= 0 && buff < BUF_COUNT; }
    static bool isPermanent(int buff) { return buff <= BUF_INSTANT_RELOAD; }
    void select(int buff);
    void setCountText(int buff);

    int m_selectedBuff = 0;
    engine::Sprite* m_icons[BUF_COUNT] = {};
    engine::LabelBMFont* m_counts[BUF_COUNT] = {};
};
