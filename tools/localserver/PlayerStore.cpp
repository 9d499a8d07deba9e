/*
 * Creates, reads and changes rows of the players table through one shared Database. The inserts
 * fill only the id, the secrets and what is known at creation; the later UPDATE statements write
 * the rest. Account keys and sessions are stored as digests, and keyMatches and sessionMatches
 * hash the offered text the same way before comparing.
 */
#include "tools/localserver/PlayerStore.h"

#include "tools/localserver/Database.h"
#include "tools/localserver/Secrets.h"

namespace localserver {

namespace {
constexpr std::size_t KEY_BYTES = 16;
constexpr std::size_t SESSION_BYTES = 16;
constexpr std::size_t SALT_BYTES = 8;
constexpr int64_t FIRST_ID = 100001;

// read takes these columns by position, 0 for id to 19 for last_login_time, so a column added or
// moved here must be added or moved there too.
constexpr const char* COLUMNS =
    "id, name, level, exp, cash, gold, armor, armor_lv, vip, buffer, gun1, gun2, mission, battle_count, "
    "battle_win, kill, critical_hit, head_shot, boss_kill, last_login_time";

// The statement must stand on a row: find and ranked call this only after step has returned true.
PlayerRecord read(const Statement& s) {
    PlayerRecord r;
    r.id = s.getInt(0);
    r.name = s.getText(1);
    r.level = s.getInt(2);
    r.exp = s.getInt(3);
    r.cash = s.getInt(4);
    r.gold = s.getInt(5);
    r.armor = s.getInt(6);
    r.armorLevel = s.getInt(7);
    r.vip = s.getInt(8);
    r.buffer = s.getText(9);
    r.gun1 = s.getInt(10);
    r.gun2 = s.getInt(11);
    r.mission = s.getInt(12);
    r.battleCount = s.getInt(13);
    r.battleWin = s.getInt(14);
    r.kill = s.getInt(15);
    r.criticalHit = s.getInt(16);
    r.headShot = s.getInt(17);
    r.bossKill = s.getInt(18);
    r.lastLoginTime = s.getInt(19);
    return r;
}

int64_t nextId(Database& db) {
    // MAX over an empty table is NULL, so the first player gets FIRST_ID; with 100007 as the
    // highest id the next is 100008. The aggregate yields a row even for an empty table, which is
    // why step's result is not tested.
    Statement s = db.prepare("SELECT COALESCE(MAX(id) + 1, ?) FROM players");
    s.bind(1, FIRST_ID);
    s.step();
    return s.getInt(0);
}
}  // namespace

PlayerStore::NewAccount PlayerStore::create(const std::string& deviceId, int64_t now) {
    NewAccount account;
    account.id = nextId(m_db);
    account.key = Secrets::randomHex(KEY_BYTES);
    const std::string salt = Secrets::randomHex(SALT_BYTES);
    // The plain key leaves only in the returned account; it cannot be read back from the row
    // later.
    m_db.prepare("INSERT INTO players(id, key_salt, key_digest, device_id, created) VALUES(?, ?, ?, ?, ?)")
        .bind(1, account.id)
        .bind(2, salt)
        .bind(3, Secrets::digest(salt, account.key))
        .bind(4, deviceId)
        .bind(5, now)
        .run();
    return account;
}

int64_t PlayerStore::createSeeded(const PlayerRecord& record, int64_t now) {
    const int64_t id = nextId(m_db);
    const std::string salt = Secrets::randomHex(SALT_BYTES);
    // The random key is dropped once digested; it merely gives the row a salt and digest of the
    // usual form.
    m_db.prepare("INSERT INTO players(id, key_salt, key_digest, created) VALUES(?, ?, ?, ?)")
        .bind(1, id)
        .bind(2, salt)
        .bind(3, Secrets::digest(salt, Secrets::randomHex(KEY_BYTES)))
        .bind(4, now)
        .run();
    PlayerRecord stored = record;
    // update finds its row by id, so the copy needs the new one; the id in the given record is
    // ignored.
    stored.id = id;
    update(stored);
    return id;
}

std::optional<PlayerRecord> PlayerStore::find(int64_t id) {
    Statement s = m_db.prepare(std::string("SELECT ") + COLUMNS + " FROM players WHERE id = ?");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return read(s);
}

std::optional<PlayerRecord> PlayerStore::findByText(const std::string& idText) {
    // Only the canonical decimal form names a player: no sign, no leading zero, no blank.
    if (idText.empty() || idText.size() > 18 || idText[0] == '0') return std::nullopt;
    for (const char c : idText)
        if (c < '0' || c > '9') return std::nullopt;
    // The cap of 18 digits stays below the int64_t limit of 19 digits, so stoll cannot overflow.
    return find(std::stoll(idText));
}

std::vector<PlayerRecord> PlayerStore::ranked(int limit) {
    // Ending the sort on the unique id makes the order total, so players with equal wins and kills
    // keep their places from call to call.
    Statement s = m_db.prepare(std::string("SELECT ") + COLUMNS +
                               " FROM players ORDER BY battle_win DESC, kill DESC, id ASC LIMIT ?");
    s.bind(1, limit);
    std::vector<PlayerRecord> list;
    while (s.step())
        list.push_back(read(s));
    return list;
}

bool PlayerStore::keyMatches(int64_t id, const std::string& key) {
    Statement s = m_db.prepare("SELECT key_salt, key_digest FROM players WHERE id = ?");
    s.bind(1, id);
    if (!s.step()) return false;
    // Repeats the digest made in create, with the salt kept in the player's own row.
    return Secrets::sameText(Secrets::digest(s.getText(0), key), s.getText(1));
}

std::string PlayerStore::openSession(int64_t id, int64_t now) {
    const std::string session = Secrets::randomHex(SESSION_BYTES);
    // Sessions are digested with the fixed text "session" as salt; sessionMatches must use the
    // same text or no session would match. A player has one session column, so writing it ends the
    // previous session.
    m_db.prepare("UPDATE players SET session_digest = ?, last_login_time = ? WHERE id = ?")
        .bind(1, Secrets::digest("session", session))
        .bind(2, now)
        .bind(3, id)
        .run();
    return session;
}

bool PlayerStore::sessionMatches(int64_t id, const std::string& session) {
    if (session.empty()) return false;
    Statement s = m_db.prepare("SELECT session_digest FROM players WHERE id = ?");
    s.bind(1, id);
    if (!s.step()) return false;
    const std::string stored = s.getText(0);
    // An empty stored digest is refused outright, so a row without one accepts no session.
    return !stored.empty() && Secrets::sameText(Secrets::digest("session", session), stored);
}

void PlayerStore::setName(int64_t id, const std::string& name) {
    m_db.prepare("UPDATE players SET name = ? WHERE id = ?").bind(1, name).bind(2, id).run();
}

void PlayerStore::addBalance(int64_t id, int64_t cash, int64_t gold) {
    // The sums are made in SQL, so no balance read earlier can go stale; a negative amount lowers
    // the balance and 0 leaves it.
    m_db.prepare("UPDATE players SET cash = cash + ?, gold = gold + ? WHERE id = ?")
        .bind(1, cash)
        .bind(2, gold)
        .bind(3, id)
        .run();
}

// Writes the whole record, so anything changed since it was read, for instance by addBalance or
// openSession, is overwritten. An empty buffer is stored as five locked slots.
void PlayerStore::update(const PlayerRecord& r) {
    m_db.prepare(
            "UPDATE players SET name = ?, level = ?, exp = ?, cash = ?, gold = ?, armor = ?, armor_lv = ?, "
            "vip = ?, "
            "buffer = ?, gun1 = ?, gun2 = ?, mission = ?, battle_count = ?, battle_win = ?, kill = ?, "
            "critical_hit = ?, head_shot = ?, boss_kill = ?, last_login_time = ? WHERE id = ?")
        .bind(1, r.name)
        .bind(2, r.level)
        .bind(3, r.exp)
        .bind(4, r.cash)
        .bind(5, r.gold)
        .bind(6, r.armor)
        .bind(7, r.armorLevel)
        .bind(8, r.vip)
        .bind(9, r.buffer.empty() ? std::string("-1,-1,-1,-1,-1") : r.buffer)
        .bind(10, r.gun1)
        .bind(11, r.gun2)
        .bind(12, r.mission)
        .bind(13, r.battleCount)
        .bind(14, r.battleWin)
        .bind(15, r.kill)
        .bind(16, r.criticalHit)
        .bind(17, r.headShot)
        .bind(18, r.bossKill)
        .bind(19, r.lastLoginTime)
        .bind(20, r.id)
        .run();
}

}  // namespace localserver
