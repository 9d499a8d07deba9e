#pragma once

#include "net/Cmd.h"

// The reply of "dealFriendRequest".
struct DealFriendRequestCmdOutput : CmdOutput {};

// Accepts or rejects a friend request.
class DealFriendRequestCmd : public CmdWithOutput<DealFriendRequestCmdOutput> {
public:
    DealFriendRequestCmd() : CmdWithOutput(Cmd::DEAL_FRIEND_REQUESTS_CMD_NAME) {}
};
