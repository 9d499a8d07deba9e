#pragma once

#include "net/Cmd.h"

// The reply of "unlockBufSlot".
struct UnlockBufSlotCmdOutput : CmdOutput {
    int gold = 0;
};

// Unlocks a buff slot.
class UnlockBufSlotCmd : public CmdWithOutput<UnlockBufSlotCmdOutput> {
public:
    UnlockBufSlotCmd() : CmdWithOutput(Cmd::UNLOCK_BUF_SLOT_CMD_NAME) {}
};
