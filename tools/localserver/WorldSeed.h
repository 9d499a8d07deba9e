#pragma once

#include <string>
#include <vector>

#include "tools/localserver/Json.h"
#include "tools/localserver/PlayerRecord.h"
#include "tools/localserver/WeeklyStore.h"

namespace localserver {

class Clock;
class Database;

// What a fresh store starts with, read from a world file (resources/localserver/world.json):
// named players with their statistics and weekly results, friendships among them, the players
// who ask every new player for friendship, gift codes, last week's ranking rewards, and the
// welcome of every new player: the players who are its friends at once, the mails waiting for it
// (sender "0" the administrators) and a last week it is counted to have played, so a new
// profile's rankings, rewards and mail are not empty.
class WorldSeed {
public:
    // Throws std::runtime_error naming the file and the member that is wrong.
    static WorldSeed load(const std::string& path);
    static WorldSeed parse(const std::string& text, const std::string& origin);

    // Writes the seed into an empty world, inside the caller's transaction.
    void apply(Database& db, const Clock& clock) const;

private:
    struct SeedPlayer {
        PlayerRecord record;
        WeeklyResult thisWeek;
        WeeklyResult lastWeek;
    };
    struct SeedCode {
        std::string code;
        int64_t cash = 0;
        int64_t gold = 0;
    };

    std::vector<SeedPlayer> m_players;
    std::vector<std::pair<std::string, std::string>> m_friends;        // by name
    std::vector<std::string> m_greeters;                               // by name
    std::vector<std::string> m_newcomerFriends;                        // by name
    std::vector<std::pair<std::string, std::string>> m_newcomerMails;  // sender name ("0": admin), text
    WeeklyResult m_newcomerLastWeek;
    std::vector<SeedCode> m_codes;
    Json m_weeklyRewards = Json::object();
};

}  // namespace localserver
