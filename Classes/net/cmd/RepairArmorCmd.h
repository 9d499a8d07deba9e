#pragma once

#include "net/Cmd.h"

// The reply of "repairArmor".
struct RepairArmorCmdOutput : CmdOutput {
    int cash = 0;
};

// Repairs the armour.
class RepairArmorCmd : public CmdWithOutput<RepairArmorCmdOutput> {
public:
    RepairArmorCmd() : CmdWithOutput(Cmd::REPAIR_ARMOR_CMD_NAME) {}
};
