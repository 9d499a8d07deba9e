#pragma once

#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class GameScene;

// The small popup that sells a pack of three first-aid kits (category 0) or grenades
// (category 1) for diamonds in the middle of a battle; one of the pack is used at once. When the
// diamonds do not cover the price, the store purchase of the smallest diamond pack starts as the
// popup opens, and again at each tap, until they do. A touch outside the button or the Back key
// closes it; the battle then runs again only from a pause, and a battle that ended under the
// popup keeps its state and its stopped zombies.
class GameBuyLayer : public Layer {
public:
    static constexpr int PACK_AMOUNT = 3;
    static constexpr int AID_PRICE = 160;      // diamonds
    static constexpr int GRENADE_PRICE = 100;  // diamonds
    static constexpr int FALLBACK_PACK = 4;    // the store's smallest diamond pack
    static constexpr uint8_t DIM = 75;
    static constexpr int CONTAINER_TAG = 5;
    static constexpr int BUTTON_TAG = 10;
    static constexpr int ICON_TAG = 20;
    // The item ids the battle records for what it bought.
    static const char* const AID_ITEM_ID;
    static const char* const GRENADE_ITEM_ID;

    static GameBuyLayer* create();
    static GameBuyLayer* create(GameScene* scene, int category);
    bool init() override;

    // Shows the chosen offer and starts the fallback purchase when the diamonds are short.
    void updateCategory();
    // The buy button: pays and adds a pack and uses one, or starts the store purchase of the
    // fallback pack when the diamonds do not cover it. Re-run by the money-shortage offer once its
    // pack is bought.
    void onBuy(engine::Ref* sender);
    // Closes the popup and lets the battle run on (see above).
    void back(engine::Ref* sender);
    // Switches to the category of the sender's tag.
    void changeCategory(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onKeyBackClicked() override;

    int getCategory() const { return m_category; }
    engine::MenuItemSprite* getBuyButton() const { return m_button; }
    engine::LabelBMFont* getCountLabel(int category) const {
        return category == 0 ? m_aidCount : m_grenadeCount;
    }
    engine::LabelBMFont* getPriceLabel(int category) const {
        return category == 0 ? m_aidPrice : m_grenadePrice;
    }

protected:
    ~GameBuyLayer() override = default;

private:
    void buildButton();
    int price() const { return m_category == 0 ? AID_PRICE : GRENADE_PRICE; }

    GameScene* m_scene = nullptr;
    engine::MenuItemSprite* m_button = nullptr;  // null when its pictures are missing
    engine::LabelBMFont* m_aidCount = nullptr;   // children of the button
    engine::LabelBMFont* m_grenadeCount = nullptr;
    engine::LabelBMFont* m_aidPrice = nullptr;
    engine::LabelBMFont* m_grenadePrice = nullptr;
    int m_category = 0;
    bool m_closed = false;
};
