#pragma once

#include "net/Cmd.h"

// The reply of "upgradeGun".
struct UpgradeGunCmdOutput : CmdOutput {
    int gunType = 0;
    int level = 0;
    int cash = 0;
};

// Upgrades a gun one level.
class UpgradeGunCmd : public CmdWithOutput<UpgradeGunCmdOutput> {
public:
    UpgradeGunCmd() : CmdWithOutput(Cmd::UPGRADE_GUN_CMD_NAME) {}
};
