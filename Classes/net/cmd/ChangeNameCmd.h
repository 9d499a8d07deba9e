#pragma once

#include "net/Cmd.h"

// The reply of "changeName".
struct ChangeNameCmdOutput : CmdOutput {};

// Renames the player.
class ChangeNameCmd : public CmdWithOutput<ChangeNameCmdOutput> {
public:
    ChangeNameCmd() : CmdWithOutput(Cmd::CHANGE_NAME_CMD_NAME) {}
};
