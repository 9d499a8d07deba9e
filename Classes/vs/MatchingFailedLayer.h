#pragma once

#include "net/boxes/UIMessageBox.h"

namespace engine {
class LabelBMFont;
}

// The box after a match that found nothing: "matching_failed", or "failed_no_opponent" once the
// hub calls setNoOpponent. A touch that ends anywhere closes it through the hub; its OK button
// does nothing of its own and the Back key is consumed without effect.
class MatchingFailedLayer : public UIMessageBox {
public:
    static MatchingFailedLayer* create();
    bool init() override;

    void setNoOpponent();
    void okCallback(engine::Ref* sender) override;
    bool onKeyBackClicked() override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::LabelBMFont* getMessageLabel() const { return m_message; }

private:
    engine::LabelBMFont* m_message = nullptr;  // a child of the box's plate
};
