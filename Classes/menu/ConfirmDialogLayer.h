#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
class SpriteFrame;
}  // namespace engine
class BackgroundLayer;

// The hub's priced yes/no dialog behind every single purchase: a message, the price with a cash or
// diamond icon, OK and Cancel. OK closes it and then calls the opener's continuation, which pays;
// Cancel (and the Back key) closes it and calls the cancel continuation when there is one. Only
// the hub opens it (BackgroundLayer::showDialog), and it gives the opener's panel value back when
// it closes.
//
// The buttons do nothing while the hub switches (a tap during the pop-in), and once one of them
// was used the dialog takes no more taps while it pops out.
class ConfirmDialogLayer : public UILayer {
public:
    enum CostType { COST_NONE = -1, COST_CASH = 0, COST_DIAMONDS = 1 };

    static ConfirmDialogLayer* create();
    bool init() override;

    // The text is already localised; the target's members are called on OK and Cancel (either
    // may be null). The target is kept alive while the dialog lives.
    void setDialogContent(const std::string& text, int costType, int price, engine::Ref* target,
                          engine::SEL_CallFunc onOK, engine::SEL_CallFunc onCancel);

    void setCoverOn(bool on) { m_coverOn = on; }
    bool isCoverOn() const { return m_coverOn; }
    void setParentLayer(int panel) { m_parentLayer = panel; }
    int getParentLayer() const { return m_parentLayer; }

    void okCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);
    // Cancel without its click: what the Back key does through the hub.
    void cancel();
    bool isClosing() const { return m_closing; }

    engine::LabelBMFont* getMessageLabel() const { return m_message; }
    engine::LabelBMFont* getPriceLabel() const { return m_price; }
    engine::LabelBMFont* getCostCaption() const { return m_caption; }
    engine::Sprite* getCurrencyIcon() const { return m_currencyIcon; }
    engine::SpriteFrame* getCashFrame() const { return m_cashFrame; }
    engine::SpriteFrame* getDiamondFrame() const { return m_diamondFrame; }
    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::MenuItem* getCancelButton() const { return m_cancelButton; }

private:
    bool addChildItems();
    BackgroundLayer* hub() const;
    // Whether a button may act now: not while the hub switches, not once the dialog closes.
    bool acceptsTap() const;
    void close();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_textBox = nullptr;
    engine::LabelBMFont* m_message = nullptr;
    engine::LabelBMFont* m_caption = nullptr;
    engine::LabelBMFont* m_price = nullptr;
    engine::Sprite* m_currencyIcon = nullptr;
    engine::SpriteFrame* m_cashFrame = nullptr;
    engine::SpriteFrame* m_diamondFrame = nullptr;
    engine::MenuItem* m_okButton = nullptr;
    engine::MenuItem* m_cancelButton = nullptr;

    engine::RefPtr<engine::Ref> m_target;
    engine::SEL_CallFunc m_onOK = nullptr;
    engine::SEL_CallFunc m_onCancel = nullptr;
    int m_parentLayer = 0;
    bool m_coverOn = false;
    bool m_closing = false;
};
