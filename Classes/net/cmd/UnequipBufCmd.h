#pragma once

#include <vector>

#include "net/Cmd.h"

// The reply of "unequipBuf".
struct UnequipBufCmdOutput : CmdOutput {
    std::vector<int> equipedBuf;  // "equiped_buf"
};

// Takes a buff off.
class UnequipBufCmd : public CmdWithOutput<UnequipBufCmdOutput> {
public:
    UnequipBufCmd() : CmdWithOutput(Cmd::UNEQUIP_BUF_CMD_NAME) {}
};
