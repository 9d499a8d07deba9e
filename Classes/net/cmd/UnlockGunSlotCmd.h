#pragma once

#include <array>

#include "net/Cmd.h"

// The reply of "unlockGunSlot".
struct UnlockGunSlotCmdOutput : CmdOutput {
    std::array<int, 2> data{};  // the two elements of "data"
    int gold = 0;
};

// Unlocks a gun slot.
class UnlockGunSlotCmd : public CmdWithOutput<UnlockGunSlotCmdOutput> {
public:
    UnlockGunSlotCmd() : CmdWithOutput(Cmd::UNLOCK_GUN_SLOT_CMD_NAME) {}
};
