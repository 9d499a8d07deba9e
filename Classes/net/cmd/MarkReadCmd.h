#pragma once

#include "net/Cmd.h"

// The reply of "markRead".
struct MarkReadCmdOutput : CmdOutput {};

// Marks a mail read.
class MarkReadCmd : public CmdWithOutput<MarkReadCmdOutput> {
public:
    MarkReadCmd() : CmdWithOutput(Cmd::MARK_READ_CMD_NAME) {}
};
