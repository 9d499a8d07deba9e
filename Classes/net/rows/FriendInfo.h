#pragma once

#include <string>

// A friend (rows of "getFriends"; "searchFriend" reads the same fields). A plain value; texts are UTF-8.
struct FriendInfo {
    std::string pid;   // player id ("pid")
    std::string name;  // "name", sent as base64
    int level = 0;
    int cash = 0;
    int gold = 0;           // diamonds
    int lastLoginTime = 0;  // "last_login_time"
    int mission = 0;        // missions played
    int vip = 0;            // VIP level
};
