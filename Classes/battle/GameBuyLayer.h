#pragma once

#include "frame/Layer.h"

class GameScene;

// The in-battle purchase of first-aid kits (category 0) or grenades (category 1) for diamonds.
// For now the purchase itself, without its popup.
class GameBuyLayer : public Layer {
public:
    static constexpr int PACK_AMOUNT = 3;
    static constexpr int AID_PRICE = 160;      // diamonds
    static constexpr int GRENADE_PRICE = 100;  // diamonds
    static constexpr int FALLBACK_PACK = 4;    // the store's smallest diamond pack

    static GameBuyLayer* create(GameScene* scene, int category);

    // The buy button: pays and adds a pack, or starts the store purchase of the fallback pack
    // when the diamonds do not cover it. Re-run by the money-shortage offer once its pack is
    // bought.
    void onBuy(engine::Ref* sender);

private:
    GameScene* m_scene = nullptr;
    int m_category = 0;
};
