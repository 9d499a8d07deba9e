#pragma once

#include <array>

#include "battle/overlay/GunStarRows.h"
#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"
#include "menu/GiftSuperLayer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GameScene;
class ScaleMenuItemSprite;
class UIGun;

// The trial-gun offer of a mission, a child of the battle scene. Type 0 lets the player try a
// stronger gun for the battle (its one button equips it; no way out else), type 1 offers to buy
// the tried gun for good (or to give it back with the close button). A purchase the balance
// cannot pay opens the money-shortage offer over this popup, which runs the purchase again once
// its pack is bought. The Back key is swallowed while the offer is up.
class GameTrialLayer : public UILayer {
public:
    static constexpr int TYPE_TRY = 0;
    static constexpr int TYPE_BUY = 1;
    static constexpr int LEVEL_STARS = 3;
    static constexpr int Z_OFFER = 100;
    static constexpr uint8_t OFFER_COVER = 75;
    // The keys of the two types.
    static const char* const TITLE_KEYS[2];
    static const char* const TEXT_KEYS[2];
    static const char* const BUTTON_KEYS[2];

    static GameTrialLayer* create();
    bool init() override;

    // Stores the gun (1-16, else 0), the level of the gun in hand (0-3, else 0) and the type
    // (0-1, else 0) and builds the popup; for gun 0 it builds nothing.
    void setTrialGunAndType(int gun, int level, int type);
    int getTrialGun() const { return m_gun; }
    int getLevel() const { return m_level; }
    int getType() const { return m_type; }
    bool isBuilt() const { return m_background != nullptr; }

    // The action button: tries or buys the gun. Re-run by the money-shortage offer once its pack
    // was bought.
    void checkCallback(engine::Ref* sender);
    // The close button: gives the gun back.
    void closeCallback(engine::Ref* sender);
    void showGunValue();
    // The end of the offer's pop-in: its cover darkens and a new refusal may open another.
    void endShowGiftSuperLayerCallback();
    // The scene is taking the popup away: further taps do nothing.
    void closeOffer() { m_closed = true; }

    bool onKeyBackClicked() override { return true; }

    // The money-shortage offer's type for the shortfall in that currency, with the packs'
    // discount rate r: diamonds 5 up to 3 r + 300, 3 up to 8 (r + 100), else 1; cash 4 up to
    // 2000 r + 200000, 2 up to 5000 r + 500000, else 0.
    static int offerTypeFor(bool diamonds, int shortfall, int rate);

    ScaleMenuItemSprite* getActionButton() const { return m_actionButton; }
    ScaleMenuItemSprite* getCloseButton() const { return m_closeButton; }
    engine::LabelBMFont* getPriceLabel() const { return m_price; }
    engine::Sprite* getPriceIcon() const { return m_priceIcon; }
    engine::Sprite* getLevelStar(int i) const { return m_levelStars[static_cast<std::size_t>(i)]; }
    const GunStarRows& getStarRows() const { return m_rows; }
    // The money-shortage offer while it is up.
    GiftSuperLayer* getOffer() const;
    bool isOfferOpening() const { return m_offerOpening; }
    UIGun* getShowcase() const { return m_showcase; }

protected:
    ~GameTrialLayer() override = default;

private:
    GameScene* scene() const;
    bool addChildItems();
    void layout();
    void buy(engine::Ref* sender);
    void openOffer(GunData* gun, engine::Ref* sender);

    // Children, once built.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_titlePlate = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    ScaleMenuItemSprite* m_closeButton = nullptr;
    engine::Sprite* m_nail = nullptr;
    engine::Scale9Sprite* m_gunPanel = nullptr;
    engine::Sprite* m_backdrop = nullptr;
    UIGun* m_showcase = nullptr;
    engine::LabelBMFont* m_name = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::LabelBMFont* m_price = nullptr;
    std::array<engine::Sprite*, LEVEL_STARS> m_levelStars{};
    engine::Scale9Sprite* m_textPanel = nullptr;
    engine::LabelBMFont* m_text = nullptr;
    engine::Scale9Sprite* m_statsPanel = nullptr;
    GunStarRows m_rows;
    ScaleMenuItemSprite* m_actionButton = nullptr;
    engine::LabelBMFont* m_actionLabel = nullptr;

    int m_gun = 0;
    int m_level = 0;
    int m_type = 0;
    engine::RefPtr<GiftSuperLayer> m_offer;  // the last one opened
    bool m_offerOpening = false;
    bool m_closed = false;
};
