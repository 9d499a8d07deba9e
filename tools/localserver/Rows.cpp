/*
 * Copies store records into JSON objects, one function for each kind of row. Player ids are
 * written as decimal text, while counts, times and balances stay numbers. Names and mail contents
 * go through base64; the buffer, gun and error texts do not. friendMembers and playerInfoMembers
 * write into the caller's object so that it can hold other members too, and the rest return a new
 * one.
 */
#include "tools/localserver/Rows.h"

#include "tools/localserver/Base64.h"

namespace localserver {

Json Rows::result(const std::string& cmd, int errorNumber, const std::string& error) {
    Json out = Json::object();
    out["cmd"] = cmd;
    out["errno"] = errorNumber;
    // Written even when empty, so a result has all three members whether or not it failed.
    out["error"] = error;
    return out;
}

// Assignment by key replaces a member of the same name, so the caller's object must not already
// use these names for something else.
void Rows::friendMembers(Json& into, const PlayerRecord& p) {
    into["pid"] = p.idText();
    into["name"] = Base64::encode(p.name);
    into["level"] = p.level;
    into["cash"] = p.cash;
    into["gold"] = p.gold;
    into["last_login_time"] = p.lastLoginTime;
    into["mission"] = p.mission;
    into["vip"] = p.vip;
}

Json Rows::friendRow(const PlayerRecord& player) {
    Json row = Json::object();
    friendMembers(row, player);
    return row;
}

Json Rows::requestRow(const FriendStore::Request& r, const std::string& ownerName) {
    Json row = Json::object();
    row["rno"] = r.rno;
    row["owner"] = std::to_string(r.owner);
    row["target"] = std::to_string(r.target);
    row["result"] = r.result;
    row["when"] = r.when;
    // The request holds only player ids, so the caller has to look up the name.
    row["owner_name"] = Base64::encode(ownerName);
    return row;
}

Json Rows::mailRow(const MailStore::Mail& m, const std::string& senderName, const std::string& receiverName) {
    Json row = Json::object();
    row["mid"] = m.mid;
    row["sender"] = std::to_string(m.sender);
    row["receiver"] = std::to_string(m.receiver);
    row["content"] = Base64::encode(m.content);
    row["when"] = m.when;
    // Travels as the number 1 or 0, not as a JSON true or false.
    row["unread"] = m.unread ? 1 : 0;
    row["sender_name"] = Base64::encode(senderName);
    row["receiver_name"] = Base64::encode(receiverName);
    return row;
}

Json Rows::weeklyRow(const WeeklyResult& w, const std::string& ownerName, int64_t timeNow, int64_t timeNext) {
    Json row = Json::object();
    row["owner"] = std::to_string(w.player);
    row["week_index"] = w.week;
    row["last_update"] = w.lastUpdate;
    row["kill"] = w.kill;
    row["critical_hit"] = w.criticalHit;
    row["head_shot"] = w.headShot;
    row["mission"] = w.mission;
    row["boss_kill"] = w.bossKill;
    row["battle_count"] = w.battleCount;
    row["battle_win"] = w.battleWin;
    row["level"] = w.level;
    row["owner_name"] = Base64::encode(ownerName);
    // Both times are copied as given; they are not part of the WeeklyResult.
    row["time_now"] = timeNow;
    row["time_next"] = timeNext;
    return row;
}

// Repeats the eight members of friendMembers without calling it, so a change to one does not reach
// the other.
Json Rows::historyRow(const PlayerRecord& p) {
    Json row = Json::object();
    row["pid"] = p.idText();
    row["level"] = p.level;
    row["cash"] = p.cash;
    row["gold"] = p.gold;
    row["last_login_time"] = p.lastLoginTime;
    row["mission"] = p.mission;
    row["vip"] = p.vip;
    row["battle_count"] = p.battleCount;
    row["battle_win"] = p.battleWin;
    row["kill"] = p.kill;
    row["critical_hit"] = p.criticalHit;
    row["head_shot"] = p.headShot;
    row["name"] = Base64::encode(p.name);
    return row;
}

Json Rows::gunRow(const ArmouryStore::Gun& g) {
    Json row = Json::object();
    row["gun_type"] = g.gunType;
    row["level"] = g.level;
    row["heat"] = g.heat;
    row["heat_update_time"] = g.heatUpdateTime;
    row["ammo"] = g.ammo;
    return row;
}

Json Rows::itemRow(const ArmouryStore::Item& item) {
    Json row = Json::object();
    row["item_type"] = item.itemType;
    row["amount"] = item.amount;
    return row;
}

// The keys differ from the other rows: the level is "lv" here, not "level", so this cannot stand
// in for friendMembers.
void Rows::playerInfoMembers(Json& into, const PlayerRecord& p) {
    into["lv"] = p.level;
    into["exp"] = p.exp;
    into["name"] = Base64::encode(p.name);
    into["buffer"] = p.buffer;
    into["cash"] = p.cash;
    into["gold"] = p.gold;
    into["armor"] = p.armor;
    into["armor_lv"] = p.armorLevel;
    // Both guns share one text: 3 and 12 give "3,12", and a gun2 of 0 gives "3,0", so the comma is
    // there in either case.
    into["gun"] = std::to_string(p.gun1) + "," + std::to_string(p.gun2);
    into["vip"] = p.vip;
}

}  // namespace localserver
