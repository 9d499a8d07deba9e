#pragma once

#include "frame/Layer.h"

class GameScene;

// The in-battle purchase of first-aid kits (category 0) or grenades (category 1) for diamonds.
// For now the purchase itself without its popup: a dim cover that any touch or the Back key
// closes as its `back` does (the touch goes on to the battle).
class GameBuyLayer : public Layer {
public:
    static constexpr int PACK_AMOUNT = 3;
    static constexpr int AID_PRICE = 160;      // diamonds
    static constexpr int GRENADE_PRICE = 100;  // diamonds
    static constexpr int FALLBACK_PACK = 4;    // the store's smallest diamond pack
    static constexpr uint8_t DIM = 100;

    static GameBuyLayer* create(GameScene* scene, int category);
    bool init() override;

    // The buy button: pays and adds a pack, or starts the store purchase of the fallback pack
    // when the diamonds do not cover it. Re-run by the money-shortage offer once its pack is
    // bought.
    void onBuy(engine::Ref* sender);
    // Closes the popup. The battle runs again only from a pause; a battle that ended meanwhile
    // keeps its state and its stopped zombies.
    void back(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onKeyBackClicked() override;

    int getCategory() const { return m_category; }

private:
    GameScene* m_scene = nullptr;
    int m_category = 0;
    bool m_closed = false;
};
