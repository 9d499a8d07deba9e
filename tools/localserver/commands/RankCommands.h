#pragma once

namespace localserver {

class CommandTable;

// Rankings: this week's table of the player and its friends (getWeeklyRank), the all-time world
// table (getHistoryRank), last week's rank among friends and in the world with its reward
// (getLastWeekRank, getLastWeekWorldRank) and the claim of that reward, once a week each
// (pickLastWeekRank, pickLastWeekWorldRank). Weeks and "time_now"/"time_next" follow the
// server's clock.
class RankCommands {
public:
    static constexpr int WORLD_TABLE_SIZE = 100;

    static void addTo(CommandTable& table);
};

}  // namespace localserver
