#pragma once

#include "net/Cmd.h"

// The reply of "ping".
struct PingCmdOutput : CmdOutput {
    bool reachable = false;  // the reply carried error number 0
};

// Tests whether the server answers.
class PingCmd : public CmdWithOutput<PingCmdOutput> {
public:
    PingCmd() : CmdWithOutput(Cmd::PING_CMD_NAME) {}
};
