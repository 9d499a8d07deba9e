#pragma once

#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine

// The money-shortage offer: a popup selling one real-money currency pack. The requester (the
// screen whose purchase lacked cash or diamonds) makes it, chooses its type from the shortfall
// (chooseType) and names itself, its kind of request, a sub-code and an argument; once the store
// reports the pack bought, IAPManager credits it and calls buyFromParentDirectory, which re-runs
// the interrupted purchase in the requester and closes the popup.
//
// The six types: even ones offer cash, odd ones diamonds; 0 and 1 the large packs, 4 and 5 the
// small ones. Each buys the regular product of its row of the store catalogue, which credits the
// catalogue amount, and the popup shows that amount and that product's price.
//
// It stores itself in IAPManager::m_pSender right before it starts the store purchase of its pack;
// closed or destroyed, it clears that pointer when it still names this offer, so a purchase that
// completes later never reaches a popup that is gone. While a purchase started in this run waits
// for the store, its buy button shows pressed and starts nothing.
class GiftSuperLayer : public UILayer {
public:
    static constexpr int TYPE_COUNT = 6;
    static constexpr int TYPE_DEFAULT = 1;
    // Requester kinds, each with what buyFromParentDirectory re-runs.
    static constexpr int GIFT_REQ_SHOP_EXTRA = 1;     // ShopExtraLayer::buyResult()
    static constexpr int GIFT_REQ_SHOP_ITEM = 2;      // ShopItemLayer::buyResult()
    static constexpr int GIFT_REQ_WEAPON = 11;        // WeaponLayer, by sub-code
    static constexpr int GIFT_REQ_EQUIP = 12;         // EquipLayer, by sub-code
    static constexpr int GIFT_REQ_WEAPON_EQUIP = 13;  // WeaponEquipLayer::unlockResult()
    static constexpr int GIFT_REQ_BUY_DIALOG = 21;    // BuyDialogLayer::buyCallback(argument)
    static constexpr int GIFT_REQ_GAME_BUY = 22;      // GameBuyLayer::onBuy(argument)
    static constexpr int GIFT_REQ_LOTTERY = 31;       // LotteryLayer::spinCallback(argument)
    static constexpr int GIFT_REQ_GAME_TRIAL = 41;    // GameTrialLayer::checkCallback(argument)
    // The store page and its tabs, and the weapon panel, by their tags.
    static constexpr int SHOP_TAG = 1023;
    static constexpr int SHOP_BANK_TAG = 4;
    static constexpr int SHOP_EXTRA_TAG = 5;
    static constexpr int SHOP_ITEM_TAG = 6;
    static constexpr int WEAPON_TAG = 1022;
    static constexpr uint8_t COVER_OPACITY = 75;

    // The offer type for a shortfall of that currency (IAPData::CURRENCY_CASH or _DIAMOND): the
    // smallest pack whose catalogue amount covers it, else the largest offer (a resume that is
    // still short opens the next one). Diamonds: 5 up to 300, 3 up to 1200, else 1; cash: 4 up to
    // 150000, 2 up to 600000, else 0.
    static int chooseType(int currency, int shortfall);
    // Whether a diamond shortfall is beyond the largest diamond offer (2800): the store's Extra
    // tab then points to the store instead (JumpToShopBox).
    static bool isBeyondOffers(int shortfall);
    // The catalogue row a type buys.
    static int productRow(int type);

    // The popup with a transparent cover spanning the scaled design size and no content; null
    // when building fails.
    static GiftSuperLayer* create();
    bool init() override;

    // Keeps the type (outside 0-5: type 1) and builds the popup for it.
    void setCurType(int type);
    // The same, then keeps the requester, its kind and the argument; and the sub-code. The
    // requester is kept alive while the popup is in the scene and forgotten when it leaves (the
    // requester is often its parent, which must not be held by its own child).
    void setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument);
    void setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument, int subCode);
    int getCurType() const { return m_type; }
    int getKind() const { return m_kind; }
    int getSubCode() const { return m_subCode; }

    // The buy button: the store purchase of the type's pack.
    void buyCallback(engine::Ref* sender);
    // The close button (with its click) and the Back key (without): the pop-out, then
    // endAnimationCallback.
    void closeCallback(engine::Ref* sender);
    bool onKeyBackClicked() override;
    void onEnter() override;
    void onExit() override;
    // After the pack was bought: re-runs the interrupted purchase in the requester, then closes.
    void buyFromParentDirectory();
    // The end of the pop-out: the list of the screen below comes back on unless another offer or
    // a dialog is still up over it; the popup goes.
    void endAnimationCallback();
    bool isClosing() const { return m_closing; }

    // The frame update: the buy button shows pressed while the store has a purchase to answer.
    void update(float dt) override;

    engine::LabelBMFont* getTitleLabel() const { return m_title; }
    engine::LabelBMFont* getIntroductionLabel() const { return m_introduction; }
    engine::LabelBMFont* getAmountLabel() const { return m_amount; }
    engine::LabelBMFont* getBonusLabel() const { return m_bonus; }
    engine::Sprite* getPackIcon() const { return m_packIcon; }
    engine::Sprite* getBonusBadge() const { return m_bonusBadge; }
    engine::MenuItem* getBuyButton() const { return m_buyButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

protected:
    ~GiftSuperLayer() override;

private:
    void build();
    void resume();
    // Whether an offer other than this one, or a dialog of the hub, is still up over the parent.
    bool isAnotherPopupUp() const;
    void showBuyPressed(bool pressed);

    int m_type = TYPE_DEFAULT;
    engine::Ref* m_requester = nullptr;
    engine::RefPtr<engine::Ref> m_heldRequester;
    int m_kind = 0;
    engine::RefPtr<engine::Ref> m_argument;
    int m_subCode = 0;
    bool m_closing = false;
    bool m_buyPressed = false;

    engine::Node* m_background = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    engine::LabelBMFont* m_introduction = nullptr;
    engine::LabelBMFont* m_amount = nullptr;
    engine::LabelBMFont* m_bonus = nullptr;
    engine::Sprite* m_packIcon = nullptr;
    engine::Sprite* m_bonusBadge = nullptr;
    engine::MenuItem* m_buyButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    float m_buyScale = 1.f;
};
