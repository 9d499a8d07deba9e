#pragma once

#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"

namespace engine {
class Action;
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;
class ShopBankLayer;
class ShopExtraLayer;
class ShopItemLayer;
class ShopTabLayer;
class ShopVipLayer;

// The store: a full hub panel (tag 1023 on the hub) with four tabs down its left side, Item,
// Extra, Bank and VIP, and a back button. One tab layer exists at a time: choosing a tab destroys
// the previous one's layer and slides the new one in from the right, and the current tab's button
// is disabled. The other screens find a tab under the page by its tag (Bank 4, Extra 5, Item 6).
//
// The Bank tab's button carries a sale badge while the special offer runs. Each frame the page
// watches for the end of the offer and for the player's first payment, and then refreshes once:
// the badge, the Bank rows and the hub's balances.
class ShopLayer : public UILayer {
public:
    enum CURRENT_SHOP_LAYER { SHOP_ITEM = 0, SHOP_EXTRA = 1, SHOP_BANK = 2, SHOP_VIP = 3, SHOP_NONE = 4 };
    static constexpr int TAB_COUNT = 4;
    static constexpr int BANK_TAG = 4;
    static constexpr int EXTRA_TAG = 5;
    static constexpr int ITEM_TAG = 6;
    static constexpr int TAB_FRAME_Z = 10;
    static constexpr float TAB_SLIDE_TIME = 0.2f;
    static constexpr float TAB_RIGHT_MARGIN = 35.f;
    static constexpr int SALE_RATE = 100;
    static constexpr int BADGE_FRAME_COUNT = 7;
    static constexpr float BADGE_FRAME_TIME = 0.2f;
    static constexpr const char* BADGE_FRAME = "Images/ui/discount/discount_italic_%d_%d.png";
    static constexpr const char* OTHER_RATE_BADGE = "discount_italic_20.png";

    // The rate the last badge check of any page saw.
    static int s_preDiscountValue;

    static ShopLayer* create();
    bool init() override;

    void showItem();
    // The Bank tab unless it is up; unless `diamonds`, scrolled to the cash packs.
    void showBank(bool diamonds);
    void refreshBuff(int buff);
    void refreshVipButton();

    void setIsNeedShowOptions(bool fromMap) { m_needShowOptions = fromMap; }
    bool isNeedShowOptions() const { return m_needShowOptions; }
    void setBottomLayer(int panel) { m_bottomLayer = panel; }
    int getBottomLayer() const { return m_bottomLayer; }

    // The sale badge on the Bank tab's button.
    void checkDiscountVisible();
    // The tab's layer goes (nothing for SHOP_NONE).
    void hideLayer(int tab);
    // Slides the tab layer in from the right.
    void showLayer(UILayer* layer);
    // The tab buttons; a null sender (the page itself) plays no click.
    void itemCallback(engine::Ref* sender);
    void extraCallback(engine::Ref* sender);
    void bankCallback(engine::Ref* sender);
    void vipCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);

    void update(float dt) override;

    int getCurrentTab() const { return m_current; }
    ShopItemLayer* getItemLayer() const;
    ShopExtraLayer* getExtraLayer() const;
    ShopBankLayer* getBankLayer() const;
    ShopVipLayer* getVipLayer() const;
    engine::Sprite* getBackgroundSprite() const { return m_background; }
    engine::Sprite* getTabFrame() const { return m_tabFrame; }
    engine::MenuItem* getTabButton(int tab) const;
    engine::MenuItem* getBackButton() const { return m_backButton; }
    engine::Sprite* getSaleBadge() const { return m_saleBadge; }

private:
    bool addChildItems();
    void layout();
    void selectTab(int tab, engine::Ref* sender);
    ShopTabLayer* makeTab(int tab);
    engine::Action* badgeAnimation();
    BackgroundLayer* hub() const;

    int m_current = SHOP_NONE;
    ShopTabLayer* m_tabs[TAB_COUNT] = {};
    bool m_needShowOptions = false;
    int m_bottomLayer = 0;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_tabFrame = nullptr;
    engine::MenuItem* m_tabButtons[TAB_COUNT] = {};
    engine::MenuItem* m_backButton = nullptr;
    engine::Sprite* m_saleBadge = nullptr;
    engine::RefPtr<engine::Action> m_badgeAnimation;
    bool m_offerWasOn = false;
    bool m_notPaid = true;
};
