#pragma once

#include <cstdint>

#include "tools/localserver/ArmouryStore.h"
#include "tools/localserver/FriendStore.h"
#include "tools/localserver/Json.h"
#include "tools/localserver/MailStore.h"
#include "tools/localserver/PlayerRecord.h"
#include "tools/localserver/WeeklyStore.h"

namespace localserver {

class PlayerStore;

// The rows of the list replies and the result objects, written member by member in the order
// the game's records list them. Player texts travel as base64 of their UTF-8 bytes.
class Rows {
public:
    // {"cmd": name, "errno": n, "error": text}: the start of every result.
    static Json result(const std::string& cmd, int errorNumber = 0, const std::string& error = "");

    // pid, name, level, cash, gold, last_login_time, mission, vip (also searchFriend's members).
    static void friendMembers(Json& into, const PlayerRecord& player);
    static Json friendRow(const PlayerRecord& player);
    static Json requestRow(const FriendStore::Request& request, const std::string& ownerName);
    static Json mailRow(const MailStore::Mail& mail, const std::string& senderName,
                        const std::string& receiverName);
    // The weekly row with the server clock it carries.
    static Json weeklyRow(const WeeklyResult& result, const std::string& ownerName, int64_t timeNow,
                          int64_t timeNext);
    static Json historyRow(const PlayerRecord& player);
    static Json gunRow(const ArmouryStore::Gun& gun);
    static Json itemRow(const ArmouryStore::Item& item);
    // getPlayerInfo's members after the error pair.
    static void playerInfoMembers(Json& into, const PlayerRecord& player);
};

}  // namespace localserver
