/*
 * Parses a reply, hands each result to the parser its command name selects, and lets that parser
 * fill the command's record. A batch takes one of three routes: a lone login takes the whole
 * array, a login among others is matched by name, and the rest go by position. The parsers share
 * the error number, the first server-wide error and the collected effects, so beginBatch has to
 * run before each reply is handled. Once the parsers are done, handleResponse settles the error
 * number in a fixed order: last parsed result, then unanswered command, then server-wide error.
 */
#include "net/RespHandler.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "frame/GameConstants.h"
#include "frame/TimeUtils.h"
#include "frame/Utils.h"
#include "net/ErrorNO.h"
#include "net/RowReader.h"

namespace {
constexpr const char* TAG = "RespHandler";

using Parse = void (*)(RespHandler&, const JsonNode&, Cmd*);

// Runs the parser on the command's record when the command is of the class the name belongs to.
template <class C, void (RespHandler::*Parser)(const JsonNode&, typename C::OutputType*)>
void parseInto(RespHandler& handler, const JsonNode& result, Cmd* cmd) {
    if (auto* typed = dynamic_cast<C*>(cmd)) (handler.*Parser)(result, typed->getOutput());
}

// The parser of each command name that a batch can send ("login" is parsed as a bundle only).
const std::map<std::string, Parse>& parsers() {
    using R = RespHandler;
    // Built on the first lookup and not at program start, so it does not depend on the order in
    // which other files initialise their statics. The output type of the command class picks the
    // parser overload, which is how the last two entries can name the same method and still reach
    // different ones.
    static const std::map<std::string, Parse> s_parsers = {
        {Cmd::REGISTER_CMD_NAME, parseInto<RegisterCmd, &R::handleRegisterCmdResp>},
        {Cmd::CHECK_DATAVERSION_CMD_NAME, parseInto<CheckDataVersionCmd, &R::handleCheckDataVersionCmdResp>},
        {Cmd::SUMARISE_CMD_NAME, parseInto<SumariseCmd, &R::handleSumariseCmdResp>},
        {Cmd::GETFRIENDS_CMD_NAME, parseInto<GetFriendsCmd, &R::handleGetFriendsCmdResp>},
        {Cmd::ADDFRIEND_CMD_NAME, parseInto<AddFriendCmd, &R::handleAddFriendCmdResp>},
        {Cmd::GET_ALL_REQUESTS_CMD_NAME, parseInto<GetAllRequestsCmd, &R::handleGetAllRequestCmdResp>},
        {Cmd::DEAL_FRIEND_REQUESTS_CMD_NAME,
         parseInto<DealFriendRequestCmd, &R::handleDealFriendRequestCmdResp>},
        {Cmd::SEARCH_FRIEND_CMD_NAME, parseInto<SearchFriendCmd, &R::handleSearchFriendCmdResp>},
        {Cmd::DELETE_FRIEND_CMD_NAME, parseInto<DeleteFriendCmd, &R::handleDeleteFriendCmdResp>},
        {Cmd::SEND_MAIL_CMD_NAME, parseInto<SendMailCmd, &R::handleSendMailCmdResp>},
        {Cmd::GET_MAILS_CMD_NAME, parseInto<GetMailsCmd, &R::handleGetMailsCmdResp>},
        {Cmd::GET_DELETE_MAIL_CMD_NAME, parseInto<DeleteMailCmd, &R::handleDeleteMailCmdResp>},
        {Cmd::MARK_READ_CMD_NAME, parseInto<MarkReadCmd, &R::handleMarkReadCmdResp>},
        {Cmd::SELECT_GUN_CMD_NAME, parseInto<SelectGunCmd, &R::handleSelectGunCmdResp>},
        {Cmd::BUY_AMMO_CMD_NAME, parseInto<BuyAmmoCmd, &R::handleBuyAmmoCmdResp>},
        {Cmd::UPGRADE_GUN_CMD_NAME, parseInto<UpgradeGunCmd, &R::handleUpgradeGunCmdResp>},
        {Cmd::UNLOCK_GUN_CMD_NAME, parseInto<UnlockGunCmd, &R::handleUnlockGunCmdResp>},
        {Cmd::COOLDOWN_GUN_CMD_NAME, parseInto<CoolDownCmd, &R::handleCoolDownCmdResp>},
        {Cmd::UPGRADE_ARMOR_CMD_NAME, parseInto<UpgradeArmorCmd, &R::handleUpgradeArmorCmdResp>},
        {Cmd::REPAIR_ARMOR_CMD_NAME, parseInto<RepairArmorCmd, &R::handleRepairArmorCmdResp>},
        {Cmd::UNLOCK_BUF_SLOT_CMD_NAME, parseInto<UnlockBufSlotCmd, &R::handleUnlockBufSlotCmdResp>},
        {Cmd::EQUIP_BUF_CMD_NAME, parseInto<EquipBufCmd, &R::handleEquipBufCmdResp>},
        {Cmd::UNEQUIP_BUF_CMD_NAME, parseInto<UnequipBufCmd, &R::handleUnequipBufCmdResp>},
        {Cmd::BUY_ITEM_CMD_NAME, parseInto<BuyItemCmd, &R::handleBuyItemCmdResp>},
        {Cmd::UNLOCK_GUN_SLOT_CMD_NAME, parseInto<UnlockGunSlotCmd, &R::handleUnlockGunSlotCmdResp>},
        {Cmd::GET_WEEKLY_RANK_CMD_NAME, parseInto<GetWeeklyRankCmd, &R::handleGetWeeklyRankCmdResp>},
        {Cmd::CHANGE_NAME_CMD_NAME, parseInto<ChangeNameCmd, &R::handleChangeNameCmdResp>},
        {Cmd::GET_LAST_WEEK_RANK_CMD_NAME, parseInto<GetLastWeekRankCmd, &R::handleGetLastWeekRankCmdResp>},
        {Cmd::PICK_LAST_WEEK_RANK_CMD_NAME,
         parseInto<PickLastWeekRankCmd, &R::handlePickLastWeekRankCmdResp>},
        {Cmd::GET_LAST_WEEK_WORLD_RANK_CMD_NAME,
         parseInto<GetLastWeekWorldRankCmd, &R::handleGetLastWeekWorldRankCmdResp>},
        {Cmd::PICK_LAST_WEEK_WORLD_RANK_CMD_NAME,
         parseInto<PickLastWeekWorldRankCmd, &R::handlePickLastWeekWorldRankCmdResp>},
        {Cmd::REWARD_ACHIEVEMENT_CMD_NAME,
         parseInto<RewardAchievementCmd, &R::handleRewardAchievementCmdResp>},
        {Cmd::REWARD_DAILY_TASK_CMD_NAME, parseInto<RewardDailyTaskCmd, &R::handleRewardDailyTaskCmdResp>},
        {Cmd::GET_HISTORY_RANK_CMD_NAME, parseInto<GetHistoryRankCmd, &R::handleGetHistoryRankCmdResp>},
        {Cmd::GET_NEWS_CMD_NAME, parseInto<GetNewsCmd, &R::handleGetNewsCmdResp>},
        {Cmd::PLAYER_CONSUME_CMD_NAME, parseInto<PlayerConsumeCmd, &R::handlePlayerConsumeCmdResp>},
        {Cmd::CLIENT_REWARD_CMD_NAME, parseInto<ClientRewardCmd, &R::handleClientRewardCmdResp>},
        {Cmd::LEVEL_REWARD_CMD_NAME, parseInto<LevelRewardCmd, &R::handleLevelRewardCmdResp>},
        {Cmd::PING_CMD_NAME, parseInto<PingCmd, &R::handlePingCmdResp>},
        {Cmd::GET_DAILY_LOGIN_REWARD_CMD_NAME,
         parseInto<GetDailyLoginRewardCmd, &R::handleGetDailyLoginRewardCmdOutput>},
        {Cmd::GET_CD_KEY_REWARD_CMD_NAME,
         parseInto<GetCDkeyRewardCmd, &R::handleGetDailyLoginRewardCmdOutput>},
    };
    return s_parsers;
}

// Fixes the fallback at 0, so the parsers below need not name a default for each number.
int integer(const JsonNode& node, const char* key) {
    return JsonHelper::optInt(node, key, 0);
}

// An array element read as an integer: a number (a fraction cut toward zero) that fits, else 0.
int elementInt(const JsonNode& element) {
    if (element.is_number_integer()) {
        const int64_t value = element.get<int64_t>();
        // This test has to look at the unsigned value: 18446744073709551615 converted to int64_t
        // becomes -1, which would pass the range check below as a valid int.
        if (element.is_number_unsigned() &&
            element.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return 0;
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : 0;
    }
    if (element.is_number_float()) {
        // The fraction is cut before the range check, so 2147483647.5 still gives 2147483647,
        // while 3e9 gives 0. The check comes before the cast because converting a double that int
        // cannot hold is undefined behaviour; NaN fails both comparisons and gives 0 too.
        const double value = std::trunc(element.get<double>());
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : 0;
    }
    // Strings, booleans, null and nested values end here, so the text "12" reads as 0, not 12.
    return 0;
}

// The first two elements of "data" as integers; a missing one reads as 0.
std::array<int, 2> firstTwo(const JsonNode& result) {
    const JsonNode& data = JsonHelper::optArray(result, "data");
    // Zeroed first, so a short array needs no special case: [7] gives {7, 0}, and [7, 8, 9] gives
    // {7, 8}.
    std::array<int, 2> values{};
    for (std::size_t i = 0; i < values.size() && i < data.size(); ++i)
        values[i] = elementInt(data[i]);
    return values;
}

// An element that is not a usable number still takes its place as 0, so positions are kept: [3,
// "x", 5] gives {3, 0, 5}.
std::vector<int> intList(const JsonNode& result, const char* key) {
    std::vector<int> values;
    for (const JsonNode& element : JsonHelper::optArray(result, key))
        values.push_back(elementInt(element));
    return values;
}

// Turns each element of "data" into a row with the given reader and adds it behind the rows
// already in the list; the list is not cleared first.
template <class Row, class Read>
void appendRows(const JsonNode& result, std::vector<Row>& list, Read read) {
    for (const JsonNode& element : JsonHelper::optArray(result, "data"))
        list.push_back(read(element));
}
}  // namespace

RespHandler* RespHandler::getInstance() {
    static RespHandler s_instance;
    return &s_instance;
}

// The server-wide error must be cleared with the rest, or an old one would override the error of
// the new batch at the end of handleResponse. The results array is not reset here: getResults
// keeps showing the previous reply until another one is accepted.
void RespHandler::beginBatch() {
    m_lastErrorNO.store(ERRNO_OK, std::memory_order_release);
    m_serverWideErrorNO = ERRNO_OK;
    m_effects = ReplyEffects();
}

// The release store pairs with the acquire load in getLastErrorNO, which lets another thread read
// the number without a lock. Any value replaces the one before, ERRNO_OK included.
void RespHandler::setLastErrorNO(int errorNO) {
    m_lastErrorNO.store(errorNO, std::memory_order_release);
}

bool RespHandler::handleResponse(const std::string& reply, const std::vector<Cmd*>& batch) {
    bool tooDeep = false;
    JsonNode root = engine::parseBoundedJson<JsonNode>(reply, &tooDeep);
    if (tooDeep) {
        engine::log(TAG, "the reply is nested deeper than %d levels; it is refused", engine::JSON_MAX_DEPTH);
        return false;
    }
    // The refusals all come before the first write to a member, so a refused reply leaves the
    // records, the error number and the previous results as they were.
    if (!root.is_object()) return false;
    auto results = root.find("results");
    if (results == root.end() || !results->is_array()) return false;
    // The parsers work on references into this member, so it must not be replaced while they run.
    m_results = std::move(*results);

    bool hasLogin = false;
    for (Cmd* cmd : batch)
        hasLogin = hasLogin || cmd->getName() == Cmd::LOGIN_CMD_NAME;
    // One flag per command, by batch position. A flag that is still false after parsing marks a
    // command without an answer.
    std::vector<bool> filled(batch.size(), false);
    if (batch.size() == 1 && hasLogin) {
        // The cast is unchecked and rests on the name test above: a command that carries the login
        // name must be a LoginCmd.
        filled[0] = handleLoginCmdResp(m_results, static_cast<LoginCmd*>(batch.front())->getOutput());
    } else if (hasLogin) {
        parseBatchWithLogin(m_results, batch, filled);
    } else if (!batch.empty()) {
        // With commands A and B and three results, the first goes to A and the other two to B. The
        // cursor moves on even when a result was skipped, so one bad result does not shift the
        // later ones to the wrong command.
        std::size_t cursor = 0;
        for (const JsonNode& result : m_results) {
            // The flag is only ever set, so a surplus result that does not match the last command
            // cannot undo its earlier answer.
            if (handleAResp(result, batch[cursor])) filled[cursor] = true;
            if (cursor + 1 < batch.size()) ++cursor;
        }
    }
    // A command without a result has no answer: its callback must not read its empty record as
    // a success, so the batch ends as if the reply had not come.
    bool unanswered = false;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (filled[i]) continue;
        unanswered = true;
        // Only the unanswered command's record gets the connection error; the others keep the
        // error pair their own result gave them.
        CmdOutput& out = batch[i]->getBaseOutput();
        out.errorNO = ERRNO_CONNECTION_FAILED;
        out.error = "no result in the reply";
    }
    if (unanswered) {
        engine::log(TAG, "the reply has no result for some commands of the batch");
        // Stored after all parsing, so it replaces the number left by the last parsed result, even
        // when that was a success.
        setLastErrorNO(ERRNO_CONNECTION_FAILED);
    }
    // Must stay the last store. For results with errno 503 and then 0, the parsers leave 0 behind,
    // and this line brings 503 back; it also outranks the connection error stored just above.
    if (m_serverWideErrorNO != ERRNO_OK) setLastErrorNO(m_serverWideErrorNO);
    // True says that the reply could be read, not that the commands succeeded; with unanswered
    // commands it is still true, and the error number tells the outcome.
    return true;
}

// Works in two passes, since names such as the mails or weekly rank command can stand both for a
// command of the batch and for a part of the login bundle. The separate commands choose first and
// the bundle takes what is left. For a batch of login and get-mails whose reply holds login,
// mails, mails, the first mails result fills the command and the second fills the bundle.
void RespHandler::parseBatchWithLogin(const JsonNode& results, const std::vector<Cmd*>& batch,
                                      std::vector<bool>& filled) {
    std::vector<bool> claimed(results.size(), false);
    for (std::size_t c = 0; c < batch.size(); ++c) {
        Cmd* cmd = batch[c];
        if (cmd->getName() == Cmd::LOGIN_CMD_NAME) continue;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // Matching goes by name and not by position, so results may come in any order. Two
            // commands of the same name take the first and the second result of that name.
            if (claimed[i] || JsonHelper::optString(results[i], "cmd") != cmd->getName()) continue;
            // Claimed before parsing and whatever the parser answers, so a result with a command's
            // name never falls through to the bundle.
            claimed[i] = true;
            filled[c] = handleAResp(results[i], cmd);
            break;
        }
    }
    // Copies the unclaimed results in reply order; the full array stays intact for getResults.
    JsonNode rest = JsonNode::array();
    for (std::size_t i = 0; i < results.size(); ++i)
        if (!claimed[i]) rest.push_back(results[i]);
    // Runs after the first loop because only then is the rest known. Wherever the login stands in
    // the batch, its bundle is therefore parsed last, and the errno of a bundle part is stored
    // after those of the other commands.
    for (std::size_t c = 0; c < batch.size(); ++c)
        if (auto* login = dynamic_cast<LoginCmd*>(batch[c]))
            filled[c] = handleLoginCmdResp(rest, login->getOutput());
}

// Checks that the result belongs to the command before a parser may write to the record; on false
// the record is untouched. A result that carries an error still counts as parsed, because an error
// is an answer too.
bool RespHandler::handleAResp(const JsonNode& result, Cmd* cmd) {
    const std::string name = JsonHelper::optString(result, "cmd");
    // Tested apart from the mismatch below, so a result without a name is skipped without a log
    // line.
    if (name.empty()) return false;
    if (name != cmd->getName()) {
        engine::log(TAG, "response and cmd not matching!!!");
        return false;
    }
    const auto& table = parsers();
    auto parser = table.find(name);
    // The login name has no entry in the table, so a login command passed here gets false; its
    // results have to go through handleLoginCmdResp.
    if (parser == table.end()) return false;
    parser->second(*this, result, cmd);
    return true;
}

// The parsers call this first and read further fields according to the error it returns. A result
// without "errno" counts as a success.
int RespHandler::readErrorPair(const JsonNode& result, CmdOutput* out) {
    out->errorNO = JsonHelper::optInt(result, "errno", ERRNO_OK);
    out->error = JsonHelper::optString(result, "error");
    setLastErrorNO(out->errorNO);
    // Keeps the first server-wide error: 503 followed by 406 stays 503. It is held apart from the
    // last error number because the next parsed result overwrites that one.
    if (m_serverWideErrorNO == ERRNO_OK && isServerWideError(out->errorNO))
        m_serverWideErrorNO = out->errorNO;
    return out->errorNO;
}

void RespHandler::readServerClock(const JsonNode& node) {
    ReplyEffects::ServerClock clock;
    clock.timeNow = JsonHelper::optLong(node, "time_now", 0);
    clock.timeNext = JsonHelper::optLong(node, "time_next", 0);
    // The device clock is read here, next to the server's time, since publish stores the
    // difference of the two. Read at publishing time, it would also count the wait for the
    // rendering thread.
    clock.deviceTime = TimeUtils::getDeviceTime();
    m_effects.serverClock = clock;
}

// Results with a name not listed here are passed over without an error. Several parts reuse the
// parsers of the stand-alone commands, so their side effects, such as noting the mail fetch time,
// happen during a login as well.
bool RespHandler::handleLoginCmdResp(const JsonNode& results, LoginCmdOutput* out) {
    bool answered = false;
    for (const JsonNode& result : results) {
        const std::string name = JsonHelper::optString(result, "cmd");
        if (name == Cmd::LOGIN_CMD_NAME) {
            // Set for a refused login too: it says that the login result was present, not that the
            // player got in.
            answered = true;
            handleJustLoginCmdResp(result, &out->login);
            // Copies only the CmdOutput part, so the error pair of the whole bundle is that of the
            // login result. The errors of the other parts stay in their own records.
            static_cast<CmdOutput&>(*out) = out->login;
        } else if (name == Cmd::GET_PLAYER_INFO_CMD_NAME) {
            handleGetPlayerInfoCmdResp(result, &out->playerInfo);
        } else if (name == Cmd::GET_EXT_INFO_CMD_NAME) {
            handleGetExtInfoCmdResp(result);
        } else if (name == Cmd::GET_ACHIEVEMENT_INFO_CMD_NAME) {
            handleGetAchievementInfoCmdResp(result, &out->achievement);
        } else if (name == Cmd::GET_GUNS_INFO_CMD_NAME) {
            handleGetGunsInfoCmdResp(result, &out->guns);
        } else if (name == Cmd::GET_ITEMS_INFO_CMD_NAME) {
            handleGetItemsInfoCmdResp(result, &out->items);
        } else if (name == Cmd::GET_WEEKLY_RANK_CMD_NAME) {
            handleGetWeeklyRankCmdResp(result, &out->weeklyRank);
        } else if (name == Cmd::GET_HISTORY_RANK_CMD_NAME) {
            handleGetHistoryRankCmdResp(result, &out->historyRank);
        } else if (name == Cmd::GET_NEWS_CMD_NAME) {
            handleGetNewsCmdResp(result, &out->news);
        } else if (name == Cmd::GET_MAILS_CMD_NAME) {
            handleGetMailsCmdResp(result, &out->mails);
        } else if (name == Cmd::GET_ALL_REQUESTS_CMD_NAME) {
            handleGetAllRequestCmdResp(result, &out->requests);
        }
    }
    return answered;
}

void RespHandler::handleRegisterCmdResp(const JsonNode& r, RegisterCmdOutput* out) {
    // On an error the remaining fields are left as they were, so a caller has to check the error
    // before it reads them. Many parsers below follow the same pattern.
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->playerID = JsonHelper::optString(r, "Player ID");
    out->password = JsonHelper::optString(r, "Password");
}

// The same fields sit in a different place for each outcome: in the result itself for an expired
// package, under "data" for a data update, and under an object named after the command for a
// success.
void RespHandler::handleCheckDataVersionCmdResp(const JsonNode& r, CheckDataVersionCmdOutput* out) {
    switch (readErrorPair(r, out)) {
        case ERRNO_APK_EXPIRED:
            out->apkExpire = integer(r, "apk_expire");
            out->packageName = JsonHelper::optString(r, "package_name");
            // Goes to the effects and not to the record, since the address is kept for the whole
            // process.
            m_effects.newApkUrl = JsonHelper::optString(r, "apk_url");
            break;
        case ERRNO_DATA_UPDATE: {
            const JsonNode& data = JsonHelper::optNode(r, "data");
            out->apkExpire = integer(data, "apk_expire");
            out->packageName = JsonHelper::optString(data, "package_name");
            out->dataVersion = integer(data, "data_version");
            // Keeps the whole "data" object as text indented by four spaces, including the fields
            // just read from it.
            out->data = data.dump(4);
            break;
        }
        case ERRNO_OK: {
            const JsonNode& own = JsonHelper::optNode(r, Cmd::CHECK_DATAVERSION_CMD_NAME);
            out->apkExpire = integer(own, "apk_expire");
            out->dataVersion = integer(own, "data_version");
            break;
        }
        // Any other error leaves only the error pair in the record.
        default:
            break;
    }
}

void RespHandler::handleSumariseCmdResp(const JsonNode& r, SumariseCmdOutput* out) {
    // The error pair is the whole answer here, as in the other parsers that consist of this one
    // call.
    readErrorPair(r, out);
}

void RespHandler::handleGetFriendsCmdResp(const JsonNode& r, GetFriendsCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) appendRows(r, out->friends, RowReader::readFriend);
}

void RespHandler::handleAddFriendCmdResp(const JsonNode& r, AddFriendCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleGetAllRequestCmdResp(const JsonNode& r, GetAllRequestsCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) appendRows(r, out->requests, RowReader::readRequest);
}

void RespHandler::handleDealFriendRequestCmdResp(const JsonNode& r, DealFriendRequestCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleSearchFriendCmdResp(const JsonNode& r, SearchFriendCmdOutput* out) {
    // The player's fields are read from the result itself; there is no "data" array as in the
    // friends list.
    if (readErrorPair(r, out) == ERRNO_OK) out->player = RowReader::readFriend(r);
}

void RespHandler::handleDeleteFriendCmdResp(const JsonNode& r, DeleteFriendCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleSendMailCmdResp(const JsonNode& r, SendMailCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleGetMailsCmdResp(const JsonNode& r, GetMailsCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    for (const JsonNode& element : JsonHelper::optArray(r, "data")) {
        MailInfo mail = RowReader::readMail(element);
        // Splits the mails by sender into two lists, each in the order of the reply. Only the
        // second branch may move the mail, because the first still reads it for the conversion.
        if (mail.sender == GameConstants::ADMIN_SENDER_ID)
            out->adminMails.push_back(RowReader::toAdminMail(mail));
        else
            out->mails.push_back(std::move(mail));
    }
    // Only a fetch that was answered makes the mail screens wait before they ask again; after a
    // failed one the next screen asks at once.
    m_effects.mailsFetchTime = TimeUtils::getDeviceTime();
}

void RespHandler::handleDeleteMailCmdResp(const JsonNode& r, DeleteMailCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleMarkReadCmdResp(const JsonNode& r, MarkReadCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleSelectGunCmdResp(const JsonNode& r, SelectGunCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->data = firstTwo(r);
}

void RespHandler::handleBuyAmmoCmdResp(const JsonNode& r, BuyAmmoCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gunType = integer(r, "gun_type");
    out->ammo = integer(r, "ammo");
    out->cash = integer(r, "cash");
}

void RespHandler::handleUpgradeGunCmdResp(const JsonNode& r, UpgradeGunCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gunType = integer(r, "gun_type");
    out->level = integer(r, "level");
    out->cash = integer(r, "cash");
}

void RespHandler::handleUnlockGunCmdResp(const JsonNode& r, UnlockGunCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gunType = integer(r, "gun_type");
    out->level = integer(r, "level");
    out->ammo = integer(r, "ammo");
    out->heat = integer(r, "heat");
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleCoolDownCmdResp(const JsonNode& r, CoolDownCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gunType = integer(r, "gun_type");
    out->heat = integer(r, "heat");
    out->cash = integer(r, "cash");
}

void RespHandler::handleUpgradeArmorCmdResp(const JsonNode& r, UpgradeArmorCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->gold = integer(r, "gold");
}

void RespHandler::handleRepairArmorCmdResp(const JsonNode& r, RepairArmorCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->cash = integer(r, "cash");
}

void RespHandler::handleUnlockBufSlotCmdResp(const JsonNode& r, UnlockBufSlotCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->gold = integer(r, "gold");
}

void RespHandler::handleEquipBufCmdResp(const JsonNode& r, EquipBufCmdOutput* out) {
    // Replaces the list as a whole instead of adding to it, so an empty array in the reply empties
    // it.
    if (readErrorPair(r, out) == ERRNO_OK) out->equipedBuf = intList(r, "equiped_buf");
}

void RespHandler::handleUnequipBufCmdResp(const JsonNode& r, UnequipBufCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->equipedBuf = intList(r, "equiped_buf");
}

void RespHandler::handleBuyItemCmdResp(const JsonNode& r, BuyItemCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleUnlockGunSlotCmdResp(const JsonNode& r, UnlockGunSlotCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->data = firstTwo(r);
    out->gold = integer(r, "gold");
}

void RespHandler::handleGetWeeklyRankCmdResp(const JsonNode& r, GetWeeklyRankCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    for (const JsonNode& element : JsonHelper::optArray(r, "data")) {
        out->ranks.push_back(RowReader::readRank(element));
        // Each row overwrites the clock of the row before, so of three rows the third one's times
        // are published; a ranking without rows sets no clock. In a login bundle this also
        // replaces the clock of a login result that came earlier.
        readServerClock(element);
    }
}

void RespHandler::handleChangeNameCmdResp(const JsonNode& r, ChangeNameCmdOutput* out) {
    readErrorPair(r, out);
}

void RespHandler::handleGetLastWeekRankCmdResp(const JsonNode& r, GetLastWeekRankCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->rank = integer(r, "rank");
    out->reward = integer(r, "reward");
    // Read as a boolean, unlike the "isPicked" text of the daily login reward.
    out->picked = JsonHelper::optBool(r, "picked", false);
}

void RespHandler::handlePickLastWeekRankCmdResp(const JsonNode& r, PickLastWeekRankCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->gold = integer(r, "gold");
}

void RespHandler::handleGetLastWeekWorldRankCmdResp(const JsonNode& r, GetLastWeekWorldRankCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->rank = integer(r, "rank");
    out->reward = integer(r, "reward");
    out->picked = JsonHelper::optBool(r, "picked", false);
}

void RespHandler::handlePickLastWeekWorldRankCmdResp(const JsonNode& r, PickLastWeekWorldRankCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) out->gold = integer(r, "gold");
}

void RespHandler::handleRewardAchievementCmdResp(const JsonNode& r, RewardAchievementCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleRewardDailyTaskCmdResp(const JsonNode& r, RewardDailyTaskCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleGetHistoryRankCmdResp(const JsonNode& r, GetHistoryRankCmdOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) appendRows(r, out->ranks, RowReader::readHistoryRank);
}

void RespHandler::handleGetNewsCmdResp(const JsonNode& r, GetNewsCmdOutput* out) {
    // Version and address are single fields of the result, not rows of a list.
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->version = integer(r, "version");
    out->url = JsonHelper::optString(r, "url");
}

void RespHandler::handlePlayerConsumeCmdResp(const JsonNode& r, PlayerConsumeCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleClientRewardCmdResp(const JsonNode& r, ClientRewardCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
}

void RespHandler::handleLevelRewardCmdResp(const JsonNode& r, LevelRewardCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->gold = integer(r, "gold");
    out->cash = integer(r, "cash");
    out->itemType = integer(r, "item_type");
    out->amount = integer(r, "amount");
}

void RespHandler::handlePingCmdResp(const JsonNode& r, PingCmdOutput* out) {
    // Assigned on both outcomes, without an early return, so a ping answered with an error sets it
    // to false.
    out->reachable = readErrorPair(r, out) == ERRNO_OK;
}

void RespHandler::handleGetDailyLoginRewardCmdOutput(const JsonNode& r, GetDailyLoginRewardCmdOutput* out) {
    // The flag comes as text and only the exact word "true" counts; "True" or "1" reads as not
    // picked.
    if (readErrorPair(r, out) == ERRNO_OK) out->picked = JsonHelper::optString(r, "isPicked") == "true";
}

// Shares its name with the parser above and differs only in the output type, by which the parser
// table selects it.
void RespHandler::handleGetDailyLoginRewardCmdOutput(const JsonNode& r, GetCDkeyRewardCmdOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->cash = integer(r, "cash");
    out->gold = integer(r, "gold");
}

void RespHandler::handleJustLoginCmdResp(const JsonNode& r, JustLoginCmdOutput* out) {
    // A refused login returns before the clock and the session id are collected, so publish leaves
    // the present ones in force.
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->sessionID = JsonHelper::optString(r, "sessionid");
    readServerClock(r);
    // The record keeps a copy for the login's caller; this one reaches CmdSender when the effects
    // are published.
    m_effects.sessionID = out->sessionID;
}

void RespHandler::handleGetPlayerInfoCmdResp(const JsonNode& r, GetPlayerInfoOutput* out) {
    if (readErrorPair(r, out) != ERRNO_OK) return;
    out->lv = integer(r, "lv");
    out->exp = integer(r, "exp");
    // The name travels as base64 and is stored decoded.
    out->name = Utils::base64ToUtf8(JsonHelper::optString(r, "name"));
    const std::string buffer = JsonHelper::optString(r, "buffer");
    // The reply can hold the word "null" as text in place of a list; the array then keeps the
    // values it had. The array's own size is passed along as the limit for the comma-separated
    // numbers.
    if (buffer != "null")
        Utils::stringToIntArray(buffer, ',', out->buffer.data(), static_cast<int>(out->buffer.size()));
    out->cash = integer(r, "cash");
    out->gold = integer(r, "gold");
    out->armor = integer(r, "armor");
    out->armorLv = integer(r, "armor_lv");
    const std::string gun = JsonHelper::optString(r, "gun");
    if (gun != "null") Utils::stringToIntArray(gun, ',', out->gun.data(), static_cast<int>(out->gun.size()));
    out->vip = integer(r, "vip");
}

// Does not call readErrorPair, so an errno in this part affects neither the batch's error number
// nor the server-wide error.
void RespHandler::handleGetExtInfoCmdResp(const JsonNode&) {
    // The server sends it; the game keeps nothing of it.
}

void RespHandler::handleGetAchievementInfoCmdResp(const JsonNode& r, GetAchievementOutput* out) {
    // Only the error pair is read from this part; no achievement data is stored.
    readErrorPair(r, out);
}

void RespHandler::handleGetGunsInfoCmdResp(const JsonNode& r, GetGunsOutput* out) {
    // Rows are added only on success, so after an error the list stays as it was; the items below
    // work the same way.
    if (readErrorPair(r, out) == ERRNO_OK) appendRows(r, out->guns, RowReader::readGun);
}

void RespHandler::handleGetItemsInfoCmdResp(const JsonNode& r, GetItemsOutput* out) {
    if (readErrorPair(r, out) == ERRNO_OK) appendRows(r, out->items, RowReader::readItem);
}
