#pragma once

namespace localserver {

class CommandTable;

// Friends: getFriends, addFriend (806 unknown id, 807 one's own id, 808 already friends),
// getAllRequests, dealFriendRequest, searchFriend, deleteFriend.
class FriendCommands {
public:
    static void addTo(CommandTable& table);
};

}  // namespace localserver
