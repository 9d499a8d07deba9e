#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace localserver {

class Database;

// One player's results in one ranking week.
struct WeeklyResult {
    int64_t player = 0;
    int64_t week = 0;
    int64_t kill = 0;
    int64_t criticalHit = 0;
    int64_t headShot = 0;
    int64_t mission = 0;
    int64_t bossKill = 0;
    int64_t battleCount = 0;
    int64_t battleWin = 0;
    int64_t level = 0;
    int64_t lastUpdate = 0;
};

// The weekly results and the ranks made from them. A table is ordered by battles won, then
// kills, then the player id.
class WeeklyStore {
public:
    explicit WeeklyStore(Database& db) : m_db(db) {}

    std::optional<WeeklyResult> find(int64_t player, int64_t week);
    // Adds the counts of `delta` to the player's row of its week (made when missing); the level
    // and the update time are replaced.
    void add(const WeeklyResult& delta);

    // The rows of these players in the week, ranked; a player without a row is left out.
    std::vector<WeeklyResult> ranked(const std::vector<int64_t>& players, int64_t week);
    // Every row of the week, ranked, at most `limit`.
    std::vector<WeeklyResult> rankedWorld(int64_t week, int limit);
    // The player's place (from 1) among the players' rows of the week (or among all rows when
    // `players` is null); 0 without a row.
    int64_t rankOf(int64_t player, const std::vector<int64_t>* players, int64_t week);

private:
    Database& m_db;
};

}  // namespace localserver
