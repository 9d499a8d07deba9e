#include "net/RowReader.h"

#include "frame/Utils.h"

namespace {
int integer(const JsonNode& node, const char* key) {
    return JsonHelper::optInt(node, key, 0);
}
std::string text(const JsonNode& node, const char* key) {
    return JsonHelper::optString(node, key);
}
std::string base64Text(const JsonNode& node, const char* key) {
    return Utils::base64ToUtf8(JsonHelper::optString(node, key));
}
}  // namespace

FriendInfo RowReader::readFriend(const JsonNode& e) {
    FriendInfo row;
    row.pid = text(e, "pid");
    row.name = base64Text(e, "name");
    row.level = integer(e, "level");
    row.cash = integer(e, "cash");
    row.gold = integer(e, "gold");
    row.lastLoginTime = integer(e, "last_login_time");
    row.mission = integer(e, "mission");
    row.vip = integer(e, "vip");
    return row;
}

RequestInfo RowReader::readRequest(const JsonNode& e) {
    RequestInfo row;
    row.rno = integer(e, "rno");
    row.owner = text(e, "owner");
    row.target = text(e, "target");
    row.result = integer(e, "result");
    row.when = integer(e, "when");
    row.ownerName = base64Text(e, "owner_name");
    return row;
}

MailInfo RowReader::readMail(const JsonNode& e) {
    MailInfo row;
    row.mid = integer(e, "mid");
    row.sender = text(e, "sender");
    row.receiver = text(e, "receiver");
    row.content = base64Text(e, "content");
    row.when = integer(e, "when");
    row.read = integer(e, "unread") == 0;
    row.senderName = base64Text(e, "sender_name");
    row.receiverName = base64Text(e, "receiver_name");
    return row;
}

AdminMailInfo RowReader::toAdminMail(const MailInfo& mail) {
    AdminMailInfo row;
    row.mid = mail.mid;
    row.content = mail.content;
    row.when = mail.when;
    row.read = mail.read;
    return row;
}

PlayerRankInfo RowReader::readRank(const JsonNode& e) {
    PlayerRankInfo row;
    row.owner = text(e, "owner");
    row.weekIndex = integer(e, "week_index");
    row.lastUpdate = integer(e, "last_update");
    row.kill = integer(e, "kill");
    row.criticalHit = integer(e, "critical_hit");
    row.headShot = integer(e, "head_shot");
    row.mission = integer(e, "mission");
    row.bossKill = integer(e, "boss_kill");
    row.battleCount = integer(e, "battle_count");
    row.battleWin = integer(e, "battle_win");
    row.level = integer(e, "level");
    row.ownerName = base64Text(e, "owner_name");
    return row;
}

PlayerHistoryRankInfo RowReader::readHistoryRank(const JsonNode& e) {
    PlayerHistoryRankInfo row;
    row.pid = text(e, "pid");
    row.level = integer(e, "level");
    row.cash = integer(e, "cash");
    row.gold = integer(e, "gold");
    row.lastLoginTime = integer(e, "last_login_time");
    row.mission = integer(e, "mission");
    row.vip = integer(e, "vip");
    row.battleCount = integer(e, "battle_count");
    row.battleWin = integer(e, "battle_win");
    row.kill = integer(e, "kill");
    row.criticalHit = integer(e, "critical_hit");
    row.headShot = integer(e, "head_shot");
    row.name = base64Text(e, "name");
    return row;
}

GunInfo RowReader::readGun(const JsonNode& e) {
    GunInfo row;
    row.gunType = integer(e, "gun_type");
    row.level = integer(e, "level");
    row.heat = integer(e, "heat");
    row.heatUpdateTime = integer(e, "heat_update_time");
    row.ammo = integer(e, "ammo");
    return row;
}

ItemInfo RowReader::readItem(const JsonNode& e) {
    ItemInfo row;
    row.itemType = integer(e, "item_type");
    row.amount = integer(e, "amount");
    return row;
}
