#pragma once

#include <string>

// A friend request (rows of "getAllRequests"). A plain value; texts are UTF-8.
struct RequestInfo {
    int rno = 0;        // request number
    std::string owner;  // the player who asked
    std::string target;
    int result = 0;
    int when = 0;           // time
    std::string ownerName;  // "owner_name", sent as base64
};
