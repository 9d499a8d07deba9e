#pragma once

#include "net/Cmd.h"

// The reply of "addFriend".
struct AddFriendCmdOutput : CmdOutput {};

// Asks another player to be a friend.
class AddFriendCmd : public CmdWithOutput<AddFriendCmdOutput> {
public:
    AddFriendCmd() : CmdWithOutput(Cmd::ADDFRIEND_CMD_NAME) {}
};
