#pragma once

#include "menu/StandInPanel.h"

class MenuButton;

// The loadout screen. Its start button starts the battle; its Back button goes back through the hub. A
// stand-in until its screen is built: the members the hub calls only note the call.
class EquipLayer : public StandInPanel {
public:
    static EquipLayer* create();
    bool init() override;

    void changeGun(int gunId);
    void refreshAid();
    void refreshGrenade();
    void refreshBuff(int buff);
    void refreshAllItems();

    MenuButton* getStartButton() const { return m_startButton; }
    // The start button: the mission shot counters cleared, the menu music stopped, the battle.
    void startCallback();

private:
    MenuButton* m_startButton = nullptr;
};
