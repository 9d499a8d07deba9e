#pragma once

#include "menu/StandInPanel.h"

// The dialog that sells packs of consumable buffs, first-aid kits and grenades. A stand-in until its screen
// is built: the members the hub calls only note the call.
class BuyDialogLayer : public StandInPanel {
public:
    static BuyDialogLayer* create();
    bool init() override;

    void setItembyIndex(int item);

    void setParentLayer(int panel) { m_parentLayer = panel; }
    int getParentLayer() const { return m_parentLayer; }

private:
    int m_parentLayer = 0;
};
