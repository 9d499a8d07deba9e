#pragma once

#include <vector>

#include "net/Cmd.h"
#include "net/rows/FriendInfo.h"

// The reply of "getFriends".
struct GetFriendsCmdOutput : CmdOutput {
    std::vector<FriendInfo> friends;
};

// The friend list.
class GetFriendsCmd : public CmdWithOutput<GetFriendsCmdOutput> {
public:
    GetFriendsCmd() : CmdWithOutput(Cmd::GETFRIENDS_CMD_NAME) {}
};
