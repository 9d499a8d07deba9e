#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;

// The hub's item pack dialog: consumable buffs 3-7 (items 0-7 by buff), first-aid kits (item 8)
// and grenades (item 9) in packs of 1, 3 and 10 for diamonds. A pack is paid on the spot; short of
// diamonds, the dialog stays and the store purchase of the first diamond pack that covers the
// shortfall starts instead (the player taps the pack again once the diamonds are in).
//
// Its buttons do nothing while the hub switches, and the packs take no tap once one was paid
// (the dialog is popping out then). A real-money purchase is started only while no other one
// waits for the store.
class BuyDialogLayer : public UILayer {
public:
    static constexpr int PACK_COUNT = 3;
    static const int ITEM_VALUE[PACK_COUNT];  // 1, 3, 10
    static constexpr int ITEM_AID = 8;
    static constexpr int ITEM_GRENADE = 9;
    static constexpr int BACKGROUND_TAG = 5;
    static constexpr int ICON_TAG = 10;  // + the pack

    static BuyDialogLayer* create();
    bool init() override;

    // The item's packs: icon, sizes and prices.
    void setItembyIndex(int item);
    int getItemIndex() const { return m_item; }
    int getPrice(int pack) const { return pack >= 0 && pack < PACK_COUNT ? m_prices[pack] : 0; }
    // The diamonds of a pack (0-2) of an item (0-9).
    static int packPrice(int item, int pack);

    void setParentLayer(int panel) { m_parentLayer = panel; }
    int getParentLayer() const { return m_parentLayer; }

    // A pack button (its tag is the pack); also what a money-shortage offer re-runs.
    void buyCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);
    bool isPaid() const { return m_paid; }

    engine::MenuItem* getPackButton(int pack) const { return m_packButtons[pack]; }
    engine::LabelBMFont* getPriceLabel(int pack) const { return m_priceLabels[pack]; }
    engine::LabelBMFont* getSizeLabel(int pack) const { return m_sizeLabels[pack]; }
    engine::Sprite* getDiamondIcon(int pack) const { return m_diamondIcons[pack]; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

private:
    bool addChildItems();
    BackgroundLayer* hub() const;
    void credit(int pack);

    engine::Sprite* m_background = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::MenuItem* m_packButtons[PACK_COUNT] = {};
    engine::LabelBMFont* m_sizeLabels[PACK_COUNT] = {};
    engine::Sprite* m_diamondIcons[PACK_COUNT] = {};
    engine::LabelBMFont* m_priceLabels[PACK_COUNT] = {};
    int m_item = 0;
    int m_prices[PACK_COUNT] = {};
    int m_parentLayer = 0;
    bool m_paid = false;
};
