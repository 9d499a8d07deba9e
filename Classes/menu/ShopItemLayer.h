#pragma once

#include "menu/ShopTabLayer.h"

// The store's Item tab: eight packs of first-aid kits and grenades for diamonds, pack 0 at the
// top. A row's tap opens the hub's priced confirm dialog; its OK pays and credits the pack. Short
// of diamonds, it opens the money-shortage offer for the shortfall, which re-runs buyResult once
// its pack is bought. The title bar counts the kits and grenades held.
class ShopItemLayer : public ShopTabLayer {
public:
    static constexpr int PACK_COUNT = ROW_COUNT;
    static constexpr float ROW_HEIGHT = 70.f;
    // The kits and grenades of a pack's row label.
    static const int ITEM_VALUE[PACK_COUNT];
    static const int ITEM_PRICES[PACK_COUNT];  // diamonds
    // What pack p credits.
    static const int PACK_AIDS[PACK_COUNT];
    static const int PACK_GRENADES[PACK_COUNT];

    static ShopItemLayer* create();
    bool init() override;

    // The pack of the sender's tag: the confirm dialog.
    void buyCallback(engine::Ref* sender);
    // OK: pays and credits, or opens the offer for the shortfall.
    void buyResult();
    void cancelResult();
    void addItems(int pack);
    // The list's touch, on again after 0.1 s.
    void enableListTouch();

    int getSelectedPack() const { return m_selectedPack; }
    engine::LabelBMFont* getAidLabel() const { return m_aidCount; }
    engine::LabelBMFont* getGrenadeLabel() const { return m_grenadeCount; }

protected:
    void fillRow(engine::Node* line, int row) override;
    void rowTouched(int row) override;

private:
    void select(int pack);
    void refreshCounts();

    int m_selectedPack = 0;
    engine::LabelBMFont* m_aidCount = nullptr;
    engine::LabelBMFont* m_grenadeCount = nullptr;
};
