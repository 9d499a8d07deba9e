#pragma once

#include <vector>

namespace localserver {

class CommandTable;

// Accounts and the server itself: register, login, changeName, ping, checkDataVersion, getNews,
// and the parts of the login reply (getPlayerInfo, getExtInfo, getAchievement, getGuns,
// getItems), which also answer on their own.
class AccountCommands {
public:
    static void addTo(CommandTable& table);

    // The members of the login reply after its own result, in the order they are sent.
    static const std::vector<const char*>& loginBundle();
};

}  // namespace localserver
