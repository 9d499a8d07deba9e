#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
}  // namespace engine

// The box the store's Extra tab opens instead of a money-shortage offer when the shortfall is
// beyond the largest offer: a text, OK (to the store's Bank tab) and close. Its requester is found
// again when the box closes, by the tags it lives under (the Extra tab, tag 5 under the store page,
// tag 1023; the weapon panel, tag 1022), so it never reaches one that is gone: OK's switch to the
// Bank tab removes the Extra tab.
class JumpToShopBox : public UILayer {
public:
    static constexpr int KIND_WEAPON = 0;
    static constexpr int KIND_SHOP_EXTRA = 1;
    static constexpr float TEXT_SCALE = 0.855f;

    static JumpToShopBox* create();
    bool init() override;

    void setContentText(const char* text);
    // The requester is not kept: it is looked up by its tag when the box closes.
    void setContentText(const char* text, engine::Ref* requester, int kind, engine::Ref* argument);
    int getKind() const { return m_kind; }

    bool onKeyBackClicked() override;
    virtual void initOKButton();
    virtual void initCloseButton();
    virtual void okCallback(engine::Ref* sender);
    virtual void closeCallback(engine::Ref* sender);
    bool isClosing() const { return m_closing; }

    engine::LabelBMFont* getTextLabel() const { return m_text; }
    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

private:
    void endAnimationCallback();

    engine::Node* m_frame = nullptr;
    engine::LabelBMFont* m_text = nullptr;
    engine::MenuItem* m_okButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    int m_kind = KIND_SHOP_EXTRA;
    engine::RefPtr<engine::Ref> m_argument;
    bool m_closing = false;
};
