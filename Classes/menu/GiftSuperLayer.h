#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"
#include "frame/UILayer.h"

// The money-shortage offer: a popup selling one real-money pack. It remembers the purchase that
// the shortage interrupted (the requesting layer, the kind of request and its argument) and
// re-runs it once its pack is bought.
//
// It stores itself in IAPManager::m_pSender right before it starts the store purchase of its pack;
// closed or destroyed, it clears that pointer when it still names this offer, so a purchase that
// completes later never reaches a popup that is gone.
//
// For now a plain panel: the type's title and the product it buys, a buy button and a close
// button; the Back key closes it too.
class GiftSuperLayer : public UILayer {
public:
    static constexpr int TYPE_COUNT = 6;  // even types cash packs, odd types diamond packs
    static constexpr int TYPE_DEFAULT = 1;
    // Requester kinds re-run by buyFromParentDirectory.
    static constexpr int GIFT_REQ_GAME_BUY = 22;    // GameBuyLayer::onBuy(argument)
    static constexpr int GIFT_REQ_GAME_TRIAL = 41;  // GameTrialLayer::checkCallback(argument)

    static GiftSuperLayer* create();

    // The store catalogue's row (IAPData::ITEM_IDS) of the pack a type buys.
    static int productRow(int type);

    // Selects the pack type (outside 0-5: type 1), remembers the requester, which owns this popup
    // (it is the popup's parent), the kind of its request and the request's argument, and builds
    // the panel.
    void setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument);
    int getCurType() const { return m_type; }

    // The buy button: the store purchase of the type's pack, this offer waiting for it.
    void buyCallback(engine::Ref* sender);
    // The close button and the Back key: the offer goes without a purchase.
    void closeCallback(engine::Ref* sender);
    bool onKeyBackClicked() override;
    engine::MenuItem* getBuyButton() const { return m_buyButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

    // After the pack was bought: re-runs the interrupted purchase in the requester, then closes.
    void buyFromParentDirectory();

protected:
    ~GiftSuperLayer() override;

private:
    void build();

    engine::MenuItem* m_buyButton = nullptr;  // children, once built
    engine::MenuItem* m_closeButton = nullptr;
    int m_type = TYPE_DEFAULT;
    engine::Ref* m_requester = nullptr;
    int m_kind = 0;
    engine::RefPtr<engine::Ref> m_argument;
};
