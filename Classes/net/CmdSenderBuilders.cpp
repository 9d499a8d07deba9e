// The builders of CmdSender: one per command, each making the request object the server expects.
#include <cstdlib>
#include <utility>

#include "data/GameData.h"
#include "data/Player.h"
#include "frame/Utils.h"
#include "net/CmdSender.h"

namespace {
using Param = std::pair<const char*, JsonNode>;

// A new command whose request object is "cmd" with its name, then the parameters in order.
template <class C>
C* makeCmd(std::initializer_list<Param> params = {}) {
    auto* cmd = new C();
    JsonNode input = JsonNode::object();
    // The name comes from the command class itself, so a builder only picks the type. With the
    // default empty parameter list this is the one key in the request.
    input["cmd"] = cmd->getName();
    // Elements of an initializer_list are const, so each value is copied here, even one that the
    // builder moved into the list.
    for (const Param& param : params)
        input[param.first] = param.second;
    cmd->setInput(std::move(input));
    return cmd;
}

// Keeps the index order and the numeric type: {30, 12} becomes [30, 12].
JsonNode pair(const std::array<int, 2>& values) {
    return JsonNode::array({values[0], values[1]});
}

// The version code's text as a number (0 when it is not one).
int versionCode() {
    // Held in a local because `end` points into this text and is compared with its start below.
    const std::string text = Utils::getAppVersionStr();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // "12" gives 12 and "12b" also gives 12, as strtol stops at the first character it cannot use.
    // "abc" leaves `end` at the start and gives 0, as does "-3". The upper bound keeps the cast
    // within int: where long has 64 bits, "3000000000" gives 0 too.
    return end == text.c_str() || value < 0 || value > 0x7fffffffL ? 0 : static_cast<int>(value);
}

// The nested amounts of the achievement and daily task rewards. The other commands that carry cash
// and gold put them at the top level of the request instead.
JsonNode content(int cash, int gold) {
    JsonNode node = JsonNode::object();
    node["cash"] = cash;
    node["gold"] = gold;
    return node;
}
}  // namespace

// The keys, with their spaces and capitals, are part of the request format, so they must not be
// tidied to match the snake_case keys used elsewhere.
RegisterCmd* CmdSender::getRegisterCmd() {
    return makeCmd<RegisterCmd>({{"Device ID", Utils::getDeviceID()},
                                 {"Device Type", Utils::getDeviceType()},
                                 {"OS Version", Utils::getOSVersin()},
                                 {"locale", Utils::getLocale()}});
}

// Carries the same four device fields as registration, plus the password and the data version.
// Both are read when the command is built, not when it is sent, so build it after they have been
// updated.
LoginCmd* CmdSender::getLoginCmd() {
    return makeCmd<LoginCmd>({{"Password", Player::getPassword()},
                              {"Device ID", Utils::getDeviceID()},
                              {"Device Type", Utils::getDeviceType()},
                              {"OS Version", Utils::getOSVersin()},
                              {"locale", Utils::getLocale()},
                              {"Current Data Version", GameData::getDataVersion()}});
}

// The data version is the value that login sends under "Current Data Version"; here its key is
// "data_version". The version code goes as a number, 0 when its text does not parse.
CheckDataVersionCmd* CmdSender::getCheckDataVersionCmd() {
    return makeCmd<CheckDataVersionCmd>({{"apk_version", versionCode()},
                                         {"package_name", Utils::getPackageName()},
                                         {"data_version", GameData::getDataVersion()}});
}

SumariseCmd* CmdSender::getSumarizeCmd(const SumariseCmdInput* given) {
    // Lives until the function returns, so the reference below stays valid when it binds to this
    // object.
    const SumariseCmdInput zeros;
    const SumariseCmdInput& in = given ? *given : zeros;
    JsonNode gift = JsonNode::array();
    // Each entry becomes an object of its own with a single key: a count of 2 for "a" and 1 for
    // "b" gives [{"a": 2}, {"b": 1}]. An empty map still sends an empty array.
    for (const auto& [key, count] : in.gift) {  // std::map: ascending key order
        JsonNode entry = JsonNode::object();
        entry[key] = count;
        gift.push_back(std::move(entry));
    }
    // A plain list of the item strings in the input's order, without counts; with no purchases the
    // key is still sent, with an empty array.
    JsonNode buy = JsonNode::array();
    for (const std::string& item : in.buy)
        buy.push_back(item);
    // The two guns go through Utils::itoa first, while the other pairs travel as plain numbers.
    // Key spellings such as "resurrent" belong to the request format and have to stay as they are.
    // `gift` and `buy` are moved from here and must not be used afterwards.
    return makeCmd<SumariseCmd>(
        {{"guns", JsonNode::array({Utils::itoa(in.guns[0]), Utils::itoa(in.guns[1])})},
         {"ammo", pair(in.ammo)},
         {"heat", pair(in.heat)},
         {"armor", in.armor},
         {"kill", in.kill},
         {"boss_kill", in.bossKill},
         {"head_shot", in.headShot},
         {"critical_hit", in.criticalHit},
         {"buyAmmoCount", pair(in.buyAmmoCount)},
         {"coolDownCount", pair(in.coolDownCount)},
         {"useItemCount", pair(in.useItemCount)},
         {"gift", std::move(gift)},
         {"resurrent", in.resurrent},
         {"win", in.win},
         {"buy", std::move(buy)},
         {"mission_exp", in.missionExp},
         {"mission_gold", in.missionGold},
         {"mission_cash", in.missionCash},
         {"battle", in.battle},
         {"level", in.level}});
}

GetFriendsCmd* CmdSender::getGetFriendsCmd() {
    return makeCmd<GetFriendsCmd>();
}

AddFriendCmd* CmdSender::getAddFriendCmd(const std::string& pid) {
    return makeCmd<AddFriendCmd>({{"pid", pid}});
}

GetAllRequestsCmd* CmdSender::getGetAllRequestsCMD() {
    return makeCmd<GetAllRequestsCmd>();
}

// The request number goes through Utils::itoa, unlike the mail ids below, which are passed as
// ints. The flag becomes a word: true sends "accept", false sends "reject".
DealFriendRequestCmd* CmdSender::getDealFriendRequestCmd(int rno, bool accept) {
    return makeCmd<DealFriendRequestCmd>(
        {{"rno", Utils::itoa(rno)}, {"action", accept ? "accept" : "reject"}});
}

SearchFriendCmd* CmdSender::getSearchFriendCmd(const std::string& pid) {
    return makeCmd<SearchFriendCmd>({{"pid", pid}});
}

DeleteFriendCmd* CmdSender::getDeleteFriendCmd(const std::string& pid) {
    return makeCmd<DeleteFriendCmd>({{"pid", pid}});
}

// Only the text is encoded; the receiver goes out as given. "content" is a string here, whereas in
// the reward commands the same key holds an object.
SendMailCmd* CmdSender::getSendMailCmd(const std::string& receiver, const std::string& text) {
    return makeCmd<SendMailCmd>({{"receiver", receiver}, {"content", Utils::Utf8ToBase64(text)}});
}

GetMailsCmd* CmdSender::getGetMailsCmd() {
    return makeCmd<GetMailsCmd>();
}

DeleteMailCmd* CmdSender::getDeleteMailCmd(int mid) {
    return makeCmd<DeleteMailCmd>({{"mid", mid}});
}

MarkReadCmd* CmdSender::getMarkReadCmd(int mid) {
    return makeCmd<MarkReadCmd>({{"mid", mid}});
}

// The gun comes before the slot, while getEquipBufCmd takes its slot first. All are ints, so the
// compiler does not catch swapped arguments.
SelectGunCmd* CmdSender::getSelectGunCmd(int gun, int slot) {
    return makeCmd<SelectGunCmd>({{"gun_type", gun}, {"slot", slot}});
}

BuyAmmoCmd* CmdSender::getBuyAmmoCmd(int gun) {
    return makeCmd<BuyAmmoCmd>({{"gun_type", gun}});
}

UpgradeGunCmd* CmdSender::getUpgradeGunCmd(int gun) {
    return makeCmd<UpgradeGunCmd>({{"gun_type", gun}});
}

UnlockGunCmd* CmdSender::getUnlockGunCmd(int gun) {
    return makeCmd<UnlockGunCmd>({{"gun_type", gun}});
}

CoolDownCmd* CmdSender::getCoolDownCmd(int gun) {
    return makeCmd<CoolDownCmd>({{"gun_type", gun}});
}

UpgradeArmorCmd* CmdSender::getUpgradeArmorCmd() {
    return makeCmd<UpgradeArmorCmd>();
}

RepairArmorCmd* CmdSender::getRepairArmorCmd() {
    return makeCmd<RepairArmorCmd>();
}

UnlockBufSlotCmd* CmdSender::getUnlockBufSlotCmd(int slot) {
    return makeCmd<UnlockBufSlotCmd>({{"slot", slot}});
}

EquipBufCmd* CmdSender::getEquipBufCmd(int slot, int buf) {
    return makeCmd<EquipBufCmd>({{"slot", slot}, {"buf", buf}});
}

// Names the buf alone; unlike equipping, no slot is sent.
UnequipBufCmd* CmdSender::getUnequipBufCmd(int buf) {
    return makeCmd<UnequipBufCmd>({{"buf", buf}});
}

BuyItemCmd* CmdSender::getBuyItemCmd(int item) {
    return makeCmd<BuyItemCmd>({{"item", item}});
}

UnlockGunSlotCmd* CmdSender::getUnlockGunSlotCmd(int slot) {
    return makeCmd<UnlockGunSlotCmd>({{"slot", slot}});
}

GetWeeklyRankCmd* CmdSender::getGetWeeklyRankCmd() {
    return makeCmd<GetWeeklyRankCmd>();
}

ChangeNameCmd* CmdSender::getChangeNameCmd(const std::string& name) {
    return makeCmd<ChangeNameCmd>({{"name", Utils::Utf8ToBase64(name)}});
}

GetLastWeekRankCmd* CmdSender::getGetLastWeekRankCmd() {
    return makeCmd<GetLastWeekRankCmd>();
}

PickLastWeekRankCmd* CmdSender::getPickLastWeekRankCmd() {
    return makeCmd<PickLastWeekRankCmd>();
}

GetLastWeekWorldRankCmd* CmdSender::getGetLastWeekWorldRankCmd() {
    return makeCmd<GetLastWeekWorldRankCmd>();
}

PickLastWeekWorldRankCmd* CmdSender::getPickLastWeekWorldRankCmd() {
    return makeCmd<PickLastWeekWorldRankCmd>();
}

// Amounts of 5 cash and 100 gold with type 2 give "content": {"cash": 5, "gold": 100} and "type":
// 2.
RewardAchievementCmd* CmdSender::getRewardAchievementCmd(int cash, int gold, int type) {
    return makeCmd<RewardAchievementCmd>({{"content", content(cash, gold)}, {"type", type}});
}

// Same nested amounts as the achievement reward, but the kind goes under "task_type" rather than
// "type".
RewardDailyTaskCmd* CmdSender::getRewardDailyTaskCmd(int cash, int gold, int taskType) {
    return makeCmd<RewardDailyTaskCmd>({{"content", content(cash, gold)}, {"task_type", taskType}});
}

GetHistoryRankCmd* CmdSender::getGetHistoryRankCmd() {
    return makeCmd<GetHistoryRankCmd>();
}

GetNewsCmd* CmdSender::getGetNewsCmd() {
    return makeCmd<GetNewsCmd>();
}

// The parameters take cash first while the list names gold first; values are matched by key, so
// (5, 100) sends gold 100 and cash 5.
PlayerConsumeCmd* CmdSender::getPlayerConsumeCmd(int cash, int gold) {
    return makeCmd<PlayerConsumeCmd>({{"gold", gold}, {"cash", cash}});
}

// The fields are the same as in getPlayerConsumeCmd; only the command's name tells the two
// requests apart.
ClientRewardCmd* CmdSender::getClientRewardCmd(int cash, int gold) {
    return makeCmd<ClientRewardCmd>({{"gold", gold}, {"cash", cash}});
}

// Amounts stay at the top level here, next to the item, and are not wrapped in "content".
LevelRewardCmd* CmdSender::getLevelRewardCmd(int cash, int gold, int itemType, int amount) {
    return makeCmd<LevelRewardCmd>(
        {{"gold", gold}, {"cash", cash}, {"item_type", itemType}, {"amount", amount}});
}

PingCmd* CmdSender::getPingCmd() {
    return makeCmd<PingCmd>();
}

// The id is the caller's argument, not read from Utils as in registration and login, and its key
// is "deviceid" rather than "Device ID".
GetDailyLoginRewardCmd* CmdSender::getGetDailyLoginRewardCmd(const std::string& deviceid) {
    return makeCmd<GetDailyLoginRewardCmd>({{"deviceid", deviceid}});
}

GetCDkeyRewardCmd* CmdSender::getGetCDkeyRewardCmd(const std::string& cdkey) {
    return makeCmd<GetCDkeyRewardCmd>({{"cdkey", cdkey}});
}
