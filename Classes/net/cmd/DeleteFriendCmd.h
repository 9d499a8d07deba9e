#pragma once

#include "net/Cmd.h"

// The reply of "deleteFriend".
struct DeleteFriendCmdOutput : CmdOutput {};

// Removes a friend.
class DeleteFriendCmd : public CmdWithOutput<DeleteFriendCmdOutput> {
public:
    DeleteFriendCmd() : CmdWithOutput(Cmd::DELETE_FRIEND_CMD_NAME) {}
};
