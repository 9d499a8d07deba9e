#pragma once

#include "menu/StandInPanel.h"

// The store. A stand-in until its screen is built: the members the hub calls only note the call.
class ShopLayer : public StandInPanel {
public:
    static ShopLayer* create();
    bool init() override;

    void showItem();
    void showBank(bool diamonds);
    void refreshBuff(int buff);
    void refreshVipButton();

    void setIsNeedShowOptions(bool fromMap) { m_needShowOptions = fromMap; }
    bool isNeedShowOptions() const { return m_needShowOptions; }
    void setBottomLayer(int panel) { m_bottomLayer = panel; }
    int getBottomLayer() const { return m_bottomLayer; }

private:
    bool m_needShowOptions = false;
    int m_bottomLayer = 0;
};
