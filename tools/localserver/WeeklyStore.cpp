/*
 * Keeps the weekly counts in one table, a row per player and week, and works out ranks from them
 * at each call. add lets SQLite merge new counts into an existing row; ranks come either from a
 * list sorted in memory or from counting the better rows in SQL. The ranking order is written out
 * in ORDER, in the sort of ranked and in the query of rankOf, and these must stay in step.
 */
#include "tools/localserver/WeeklyStore.h"

#include <algorithm>

#include "tools/localserver/Database.h"

namespace localserver {

namespace {
// read() takes columns by position, so this order must match its indexes and the field order of
// WeeklyResult.
constexpr const char* COLUMNS =
    "player, week, kill, critical_hit, head_shot, mission, boss_kill, battle_count, battle_win, level, "
    "last_update";
constexpr const char* ORDER = " ORDER BY battle_win DESC, kill DESC, player ASC";

WeeklyResult read(const Statement& s) {
    return {s.getInt(0), s.getInt(1), s.getInt(2), s.getInt(3), s.getInt(4), s.getInt(5),
            s.getInt(6), s.getInt(7), s.getInt(8), s.getInt(9), s.getInt(10)};
}
}  // namespace

std::optional<WeeklyResult> WeeklyStore::find(int64_t player, int64_t week) {
    Statement s =
        m_db.prepare(std::string("SELECT ") + COLUMNS + " FROM weekly WHERE player = ? AND week = ?");
    s.bind(1, player).bind(2, week);
    if (!s.step()) return std::nullopt;
    return read(s);
}

void WeeklyStore::add(const WeeklyResult& d) {
    // The key (player, week) turns a second insert into the update, where a bare column is the
    // stored value and excluded the offered one: a stored kill of 7 and a new 3 give 10.
    m_db.prepare(
            "INSERT INTO weekly(player, week, kill, critical_hit, head_shot, mission, boss_kill, "
            "battle_count, "
            "battle_win, level, last_update) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT(player, week) DO UPDATE SET kill = kill + excluded.kill, "
            "critical_hit = critical_hit + excluded.critical_hit, head_shot = head_shot + "
            "excluded.head_shot, "
            "mission = mission + excluded.mission, boss_kill = boss_kill + excluded.boss_kill, "
            "battle_count = battle_count + excluded.battle_count, battle_win = battle_win + "
            "excluded.battle_win, "
            "level = excluded.level, last_update = excluded.last_update")
        .bind(1, d.player)
        .bind(2, d.week)
        .bind(3, d.kill)
        .bind(4, d.criticalHit)
        .bind(5, d.headShot)
        .bind(6, d.mission)
        .bind(7, d.bossKill)
        .bind(8, d.battleCount)
        .bind(9, d.battleWin)
        .bind(10, d.level)
        .bind(11, d.lastUpdate)
        .run();
}

std::vector<WeeklyResult> WeeklyStore::ranked(const std::vector<int64_t>& players, int64_t week) {
    std::vector<WeeklyResult> rows;
    // An id listed twice gives two rows.
    for (const int64_t player : players)
        if (auto row = find(player, week)) rows.push_back(*row);
    std::sort(rows.begin(), rows.end(), [](const WeeklyResult& a, const WeeklyResult& b) {
        if (a.battleWin != b.battleWin) return a.battleWin > b.battleWin;
        if (a.kill != b.kill) return a.kill > b.kill;
        return a.player < b.player;
    });
    return rows;
}

std::vector<WeeklyResult> WeeklyStore::rankedWorld(int64_t week, int limit) {
    Statement s =
        m_db.prepare(std::string("SELECT ") + COLUMNS + " FROM weekly WHERE week = ?" + ORDER + " LIMIT ?");
    s.bind(1, week).bind(2, limit);
    std::vector<WeeklyResult> rows;
    while (s.step())
        rows.push_back(read(s));
    return rows;
}

int64_t WeeklyStore::rankOf(int64_t player, const std::vector<int64_t>* players, int64_t week) {
    // Leaving here without a row is what allows the result of the later find to be dereferenced.
    if (!find(player, week)) return 0;
    if (players) {
        const std::vector<WeeklyResult> rows = ranked(*players, week);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].player == player) return static_cast<int64_t>(i) + 1;
        return 0;
    }
    const WeeklyResult own = *find(player, week);
    // Counts the rows strictly ahead. For 5 wins and 20 kills these are rows with 6 wins, with 5
    // wins and 21 kills, or with equal counts and a lower id; two such rows make place 3.
    Statement s = m_db.prepare(
        "SELECT COUNT(*) FROM weekly WHERE week = ? AND (battle_win > ? OR (battle_win = ? AND kill > ?) OR "
        "(battle_win = ? AND kill = ? AND player < ?))");
    s.bind(1, week)
        .bind(2, own.battleWin)
        .bind(3, own.battleWin)
        .bind(4, own.kill)
        .bind(5, own.battleWin)
        .bind(6, own.kill)
        .bind(7, player);
    s.step();
    return s.getInt(0) + 1;
}

}  // namespace localserver
