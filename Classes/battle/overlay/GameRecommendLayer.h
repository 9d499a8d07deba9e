#pragma once

#include "battle/overlay/GunStarRows.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ScaleMenuItemSprite;
class UIGun;

// The gun recommendation after a tap on the result of a player who has failed since the last
// win: the first gun above the player's level that the player does not own, with its name, its
// diamond price and its four ratings at level 0, and a button that goes and buys it. Both ways
// out leave the battle: buy to the weapon panel on that gun, close to the plain hub.
class GameRecommendLayer : public UILayer {
public:
    static GameRecommendLayer* create();
    bool init() override;

    // The star rows from the gun's ratings.
    void showGunValue();
    void checkCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);
    // Leaves for the plain hub (the hurt code: a failed player may get the hub's gift).
    void showUI();

    int getGun() const { return m_gun; }
    const GunStarRows& getStarRows() const { return m_rows; }
    engine::LabelBMFont* getNameLabel() const { return m_name; }
    engine::LabelBMFont* getPriceLabel() const { return m_price; }
    ScaleMenuItemSprite* getBuyButton() const { return m_buyButton; }
    ScaleMenuItemSprite* getCloseButton() const { return m_closeButton; }

protected:
    ~GameRecommendLayer() override = default;

private:
    bool addChildItems();
    void layout();

    // Children.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_titlePlate = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    ScaleMenuItemSprite* m_closeButton = nullptr;
    engine::Scale9Sprite* m_gunPanel = nullptr;
    engine::Sprite* m_backdrop = nullptr;
    UIGun* m_showcase = nullptr;
    engine::LabelBMFont* m_name = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::LabelBMFont* m_price = nullptr;
    engine::Scale9Sprite* m_statsPanel = nullptr;
    ScaleMenuItemSprite* m_buyButton = nullptr;
    engine::LabelBMFont* m_buyLabel = nullptr;
    GunStarRows m_rows;

    int m_gun = 0;
    bool m_leaving = false;
};
