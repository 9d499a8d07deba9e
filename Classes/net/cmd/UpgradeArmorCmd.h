#pragma once

#include "net/Cmd.h"

// The reply of "upgradeArmor".
struct UpgradeArmorCmdOutput : CmdOutput {
    int gold = 0;
};

// Upgrades the armour.
class UpgradeArmorCmd : public CmdWithOutput<UpgradeArmorCmdOutput> {
public:
    UpgradeArmorCmd() : CmdWithOutput(Cmd::UPGRADE_ARMOR_CMD_NAME) {}
};
