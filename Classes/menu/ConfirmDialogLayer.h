#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "menu/StandInPanel.h"

// The hub's priced yes/no dialog; it gives the opener's panel value back when it closes. A stand-in until its
// screen is built: the members the hub calls only note the call.
class ConfirmDialogLayer : public StandInPanel {
public:
    static ConfirmDialogLayer* create();
    bool init() override;

    void setDialogContent(const std::string& text, int costType, int price, engine::Ref* target,
                          engine::SEL_CallFunc onOK, engine::SEL_CallFunc onCancel);

    void setCoverOn(bool on) { m_coverOn = on; }
    bool isCoverOn() const { return m_coverOn; }
    void setParentLayer(int panel) { m_parentLayer = panel; }
    int getParentLayer() const { return m_parentLayer; }

private:
    bool m_coverOn = false;
    int m_parentLayer = 0;
};
