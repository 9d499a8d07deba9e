#pragma once

#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"

namespace engine {
class Action;
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;

// The hub's top bar: the player level, the cash and diamond balances with their "add" buttons,
// the shop button and, while the timed special offer runs, a sale banner with its countdown and
// an animated sale badge on the shop button. It claims only touches on its buttons, so a touch
// elsewhere on it drags the map beneath.
class TopLayer : public UILayer {
public:
    static constexpr int CASH_SHOWN_MAX = 99999999;
    static constexpr int DIAMONDS_SHOWN_MAX = 999999;
    static constexpr float BADGE_FRAME_TIME = 0.2f;
    static constexpr int BADGE_FRAME_COUNT = 7;
    static constexpr const char* BADGE_FRAME = "Images/ui/discount/discount_italic_%d_%d.png";
    static constexpr int SALE_RATE = 100;

    // The discount rate the last sale check saw, shared by every top bar of the process.
    static inline int s_preDiscountValue = 0;

    static TopLayer* create();
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void update(float dt) override;

    // The balances, capped for display; then the sale check. The level stays as made.
    void refreshValue();
    void checkDiscountVisible();

    engine::LabelBMFont* getLevelLabel() const { return m_levelLabel; }
    engine::LabelBMFont* getCashLabel() const { return m_cashLabel; }
    engine::LabelBMFont* getDiamondLabel() const { return m_diamondLabel; }
    engine::LabelBMFont* getCountdownLabel() const { return m_countdownLabel; }
    engine::MenuItem* getShopButton() const { return m_shopButton; }
    engine::MenuItem* getCashAddButton() const { return m_cashAddButton; }
    engine::MenuItem* getDiamondAddButton() const { return m_diamondAddButton; }
    engine::MenuItem* getBannerButton() const { return m_bannerButton; }
    engine::Sprite* getSaleBanner() const { return m_saleBanner; }
    engine::Sprite* getSaleBadge() const { return m_saleBadge; }

private:
    bool addChildItems();
    void layout();
    void shopCallback(engine::Ref* sender);
    void bankCallback(engine::Ref* sender);
    BackgroundLayer* hub() const;
    // A button over an empty node of that size holding the sprite at its centre; null without it.
    engine::MenuItem* makeButton(const char* frame, float width, float height,
                                 engine::SEL_MenuHandler handler);
    engine::Action* badgeAnimation();

    // Children of the bar's tree.
    engine::Sprite* m_background = nullptr;
    engine::MenuItem* m_shopButton = nullptr;
    engine::LabelBMFont* m_shopLabel = nullptr;
    engine::Node* m_levelBox = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::Node* m_cashBox = nullptr;
    engine::LabelBMFont* m_cashLabel = nullptr;
    engine::MenuItem* m_cashAddButton = nullptr;
    engine::Node* m_diamondBox = nullptr;
    engine::LabelBMFont* m_diamondLabel = nullptr;
    engine::MenuItem* m_diamondAddButton = nullptr;
    engine::MenuItem* m_bannerButton = nullptr;
    engine::Sprite* m_saleBanner = nullptr;
    engine::LabelBMFont* m_saleLabel = nullptr;
    engine::LabelBMFont* m_countdownLabel = nullptr;
    engine::Sprite* m_saleBadge = nullptr;
    // Made once per bar; kept while the bar lives.
    engine::RefPtr<engine::Action> m_badgeAnimation;
    bool m_badgeStarted = false;
};
