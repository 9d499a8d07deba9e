#pragma once

#include "net/Cmd.h"

// The reply of "coolDown".
struct CoolDownCmdOutput : CmdOutput {
    int gunType = 0;
    int heat = 0;
    int cash = 0;
};

// Cools an overheated gun down.
class CoolDownCmd : public CmdWithOutput<CoolDownCmdOutput> {
public:
    CoolDownCmd() : CmdWithOutput(Cmd::COOLDOWN_GUN_CMD_NAME) {}
};
