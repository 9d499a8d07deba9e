#pragma once

#include <string>

// A mail from the game's administrators ("getMails" rows whose sender is GameConstants::ADMIN_SENDER_ID). A
// plain value; texts are UTF-8.
struct AdminMailInfo {
    int mid = 0;
    std::string content;
    int when = 0;
    bool read = false;
};
