/*
 * Opens the world's SQLite file and makes it ready before the constructor returns. The folder is
 * made first, then the journal settings, the schema and, once per store, the seed follow. A
 * 'seeded' row in the meta table, written in the same transaction as the seed, tells later opens
 * to skip seeding.
 */
#include "tools/localserver/World.h"

#include <filesystem>

#include "tools/localserver/WorldSeed.h"

namespace localserver {

namespace {
// Called from the initialiser of m_db, because SQLite makes a missing file but not a missing
// folder.
std::string openPath(const std::string& storeDir) {
    std::error_code failed;
    std::filesystem::create_directories(storeDir, failed);
    // The folder's presence decides, not the error code, which is passed only so that
    // create_directories reports a failure without throwing.
    if (!std::filesystem::is_directory(storeDir))
        throw DatabaseError("cannot make the store folder " + storeDir);
    return (std::filesystem::path(storeDir) / World::FILE_NAME).string();
}

// Runs on every open, so each statement has IF NOT EXISTS and leaves existing tables alone. For
// the same reason a column added to a CREATE TABLE here does not reach a store that already has
// the table. WeeklyStore::add depends on the primary key of weekly for its ON CONFLICT clause.
constexpr const char* SCHEMA = R"SQL(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY,
  key_salt TEXT NOT NULL,
  key_digest TEXT NOT NULL,
  session_digest TEXT NOT NULL DEFAULT '',
  device_id TEXT NOT NULL DEFAULT '',
  name TEXT NOT NULL DEFAULT '',
  level INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  cash INTEGER NOT NULL DEFAULT 0,
  gold INTEGER NOT NULL DEFAULT 0,
  armor INTEGER NOT NULL DEFAULT 0,
  armor_lv INTEGER NOT NULL DEFAULT 0,
  vip INTEGER NOT NULL DEFAULT 0,
  buffer TEXT NOT NULL DEFAULT '-1,-1,-1,-1,-1',
  gun1 INTEGER NOT NULL DEFAULT 0,
  gun2 INTEGER NOT NULL DEFAULT 0,
  mission INTEGER NOT NULL DEFAULT 0,
  battle_count INTEGER NOT NULL DEFAULT 0,
  battle_win INTEGER NOT NULL DEFAULT 0,
  kill INTEGER NOT NULL DEFAULT 0,
  critical_hit INTEGER NOT NULL DEFAULT 0,
  head_shot INTEGER NOT NULL DEFAULT 0,
  boss_kill INTEGER NOT NULL DEFAULT 0,
  last_login_time INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS weekly(
  player INTEGER NOT NULL,
  week INTEGER NOT NULL,
  kill INTEGER NOT NULL DEFAULT 0,
  critical_hit INTEGER NOT NULL DEFAULT 0,
  head_shot INTEGER NOT NULL DEFAULT 0,
  mission INTEGER NOT NULL DEFAULT 0,
  boss_kill INTEGER NOT NULL DEFAULT 0,
  battle_count INTEGER NOT NULL DEFAULT 0,
  battle_win INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 0,
  last_update INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player, week));
CREATE TABLE IF NOT EXISTS friends(a INTEGER NOT NULL, b INTEGER NOT NULL, since INTEGER NOT NULL,
  PRIMARY KEY(a, b));
CREATE TABLE IF NOT EXISTS requests(rno INTEGER PRIMARY KEY, owner INTEGER NOT NULL, target INTEGER NOT NULL,
  result INTEGER NOT NULL DEFAULT 0, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mails(mid INTEGER PRIMARY KEY, sender INTEGER NOT NULL, receiver INTEGER NOT NULL,
  content TEXT NOT NULL, at INTEGER NOT NULL, unread INTEGER NOT NULL DEFAULT 1);
CREATE INDEX IF NOT EXISTS mails_by_receiver ON mails(receiver);
CREATE TABLE IF NOT EXISTS gift_codes(code TEXT PRIMARY KEY, cash INTEGER NOT NULL, gold INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS redeemed(code TEXT NOT NULL, player INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY(code, player));
CREATE TABLE IF NOT EXISTS login_claims(claimant TEXT PRIMARY KEY, day INTEGER NOT NULL, streak INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS weekly_picks(player INTEGER NOT NULL, week INTEGER NOT NULL, kind TEXT NOT NULL,
  at INTEGER NOT NULL, PRIMARY KEY(player, week, kind));
CREATE TABLE IF NOT EXISTS guns(player INTEGER NOT NULL, gun_type INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0,
  ammo INTEGER NOT NULL DEFAULT 0, heat INTEGER NOT NULL DEFAULT 0, heat_update_time INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player, gun_type));
CREATE TABLE IF NOT EXISTS items(player INTEGER NOT NULL, item_type INTEGER NOT NULL, amount INTEGER NOT NULL,
  PRIMARY KEY(player, item_type));
)SQL";
}  // namespace

World::World(const std::string& storeDir, const WorldSeed* seed, const Clock& clock)
    : m_db(openPath(storeDir)) {
    // Both settings come before the first transaction, since SQLite refuses to switch to WAL or to
    // change the sync level inside one.
    m_db.exec("PRAGMA journal_mode=WAL");
    m_db.exec("PRAGMA synchronous=FULL");
    createSchema();
    // Needs the meta table, so it must follow createSchema(). An empty text means that no seeding
    // was ever committed.
    if (meta("seeded").empty()) {
        Transaction transaction(m_db);
        if (seed) seed->apply(m_db, clock);
        // Written for a null seed too, so a store first opened without a seed is not filled by a
        // later open that has one. If apply throws, this row is not written and the next open
        // tries again.
        m_db.prepare("INSERT OR REPLACE INTO meta(key, value) VALUES('seeded', '1')").run();
        transaction.commit();
    }
}

void World::createSchema() {
    Transaction transaction(m_db);
    m_db.exec(SCHEMA);
    transaction.commit();
}

std::string World::meta(const std::string& key) {
    Statement select = m_db.prepare("SELECT value FROM meta WHERE key = ?");
    select.bind(1, key);
    // A missing key and a stored empty text look the same to the caller.
    return select.step() ? select.getText(0) : std::string();
}

}  // namespace localserver
