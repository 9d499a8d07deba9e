#pragma once

#include "net/Cmd.h"
#include "net/rows/FriendInfo.h"

// The reply of "searchFriend".
struct SearchFriendCmdOutput : CmdOutput {
    FriendInfo player;  // read from the result itself
};

// Looks a player up by id.
class SearchFriendCmd : public CmdWithOutput<SearchFriendCmdOutput> {
public:
    SearchFriendCmd() : CmdWithOutput(Cmd::SEARCH_FRIEND_CMD_NAME) {}
};
