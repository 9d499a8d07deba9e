#pragma once

#include "net/Cmd.h"

// The reply of "unlockGun".
struct UnlockGunCmdOutput : CmdOutput {
    int gunType = 0;
    int level = 0;
    int ammo = 0;
    int heat = 0;
    int gold = 0;
    int cash = 0;
};

// Unlocks a gun.
class UnlockGunCmd : public CmdWithOutput<UnlockGunCmdOutput> {
public:
    UnlockGunCmd() : CmdWithOutput(Cmd::UNLOCK_GUN_CMD_NAME) {}
};
