#pragma once

#include <atomic>
#include <vector>

#include "frame/JsonHelper.h"
#include "net/ReplyEffects.h"
#include "net/cmd/AddFriendCmd.h"
#include "net/cmd/BuyAmmoCmd.h"
#include "net/cmd/BuyItemCmd.h"
#include "net/cmd/ChangeNameCmd.h"
#include "net/cmd/CheckDataVersionCmd.h"
#include "net/cmd/ClientRewardCmd.h"
#include "net/cmd/CoolDownCmd.h"
#include "net/cmd/DealFriendRequestCmd.h"
#include "net/cmd/DeleteFriendCmd.h"
#include "net/cmd/DeleteMailCmd.h"
#include "net/cmd/EquipBufCmd.h"
#include "net/cmd/GetCDkeyRewardCmd.h"
#include "net/cmd/GetDailyLoginRewardCmd.h"
#include "net/cmd/GetFriendsCmd.h"
#include "net/cmd/GetLastWeekRankCmd.h"
#include "net/cmd/GetLastWeekWorldRankCmd.h"
#include "net/cmd/LevelRewardCmd.h"
#include "net/cmd/LoginCmd.h"
#include "net/cmd/MarkReadCmd.h"
#include "net/cmd/PickLastWeekRankCmd.h"
#include "net/cmd/PickLastWeekWorldRankCmd.h"
#include "net/cmd/PingCmd.h"
#include "net/cmd/PlayerConsumeCmd.h"
#include "net/cmd/RegisterCmd.h"
#include "net/cmd/RepairArmorCmd.h"
#include "net/cmd/RewardAchievementCmd.h"
#include "net/cmd/RewardDailyTaskCmd.h"
#include "net/cmd/SearchFriendCmd.h"
#include "net/cmd/SelectGunCmd.h"
#include "net/cmd/SendMailCmd.h"
#include "net/cmd/SumariseCmd.h"
#include "net/cmd/UnequipBufCmd.h"
#include "net/cmd/UnlockBufSlotCmd.h"
#include "net/cmd/UnlockGunCmd.h"
#include "net/cmd/UnlockGunSlotCmd.h"
#include "net/cmd/UpgradeArmorCmd.h"
#include "net/cmd/UpgradeGunCmd.h"

// Turns one game-server reply into the output records of its batch's commands, on the batch's
// worker thread, and keeps the batch's error number. It never touches the screen or a callback.
//
// A batch starts with `beginBatch`: the error number goes back to 0 and the collected process-wide
// values are dropped. Each parser stores its result's "errno" as the error number (the last one
// wins), except that a server-wide error (503, 406, 407) anywhere in the reply stays the batch's
// error. What a reply says for the whole process is collected in `effects()` for the rendering
// thread to publish.
class RespHandler {
public:
    static RespHandler* getInstance();
    virtual ~RespHandler() = default;

    void beginBatch();
    // Parses a reply into the records of the batch's commands. False, with nothing parsed, when
    // the text is not a JSON object with a "results" array.
    //
    // Result i goes to command i; results beyond the last command go to the last one. A result
    // whose "cmd" is empty or differs from its command's name is skipped (a mismatch is logged). A
    // batch of one "login" hands every result to the login bundle; a batch that holds "login"
    // among other commands is parsed command by command: each other command takes the first
    // result of its own name, and the login bundle gets the rest.
    //
    // A command that no result fills (a login bundle without its "login" result) gets
    // ERRNO_CONNECTION_FAILED, and so does the batch unless a server-wide error decides it.
    // A reply nested deeper than engine::JSON_MAX_DEPTH is refused while it is read.
    bool handleResponse(const std::string& reply, const std::vector<Cmd*>& batch);
    // True when the result was parsed into the command's record.
    bool handleAResp(const JsonNode& result, Cmd* cmd);

    int getLastErrorNO() const { return m_lastErrorNO.load(std::memory_order_acquire); }
    void setLastErrorNO(int errorNO);
    ReplyEffects& effects() { return m_effects; }
    // The "results" array of the last reply.
    const JsonNode& getResults() const { return m_results; }

    // The login bundle: each element is routed by its own "cmd" to the part of that name. True
    // when the bundle held the "login" result itself.
    bool handleLoginCmdResp(const JsonNode& results, LoginCmdOutput* out);

    void handleRegisterCmdResp(const JsonNode& result, RegisterCmdOutput* out);
    void handleCheckDataVersionCmdResp(const JsonNode& result, CheckDataVersionCmdOutput* out);
    void handleSumariseCmdResp(const JsonNode& result, SumariseCmdOutput* out);
    void handleGetFriendsCmdResp(const JsonNode& result, GetFriendsCmdOutput* out);
    void handleAddFriendCmdResp(const JsonNode& result, AddFriendCmdOutput* out);
    void handleGetAllRequestCmdResp(const JsonNode& result, GetAllRequestsCmdOutput* out);
    void handleDealFriendRequestCmdResp(const JsonNode& result, DealFriendRequestCmdOutput* out);
    void handleSearchFriendCmdResp(const JsonNode& result, SearchFriendCmdOutput* out);
    void handleDeleteFriendCmdResp(const JsonNode& result, DeleteFriendCmdOutput* out);
    void handleSendMailCmdResp(const JsonNode& result, SendMailCmdOutput* out);
    void handleGetMailsCmdResp(const JsonNode& result, GetMailsCmdOutput* out);
    void handleDeleteMailCmdResp(const JsonNode& result, DeleteMailCmdOutput* out);
    void handleMarkReadCmdResp(const JsonNode& result, MarkReadCmdOutput* out);
    void handleSelectGunCmdResp(const JsonNode& result, SelectGunCmdOutput* out);
    void handleBuyAmmoCmdResp(const JsonNode& result, BuyAmmoCmdOutput* out);
    void handleUpgradeGunCmdResp(const JsonNode& result, UpgradeGunCmdOutput* out);
    void handleUnlockGunCmdResp(const JsonNode& result, UnlockGunCmdOutput* out);
    void handleCoolDownCmdResp(const JsonNode& result, CoolDownCmdOutput* out);
    void handleUpgradeArmorCmdResp(const JsonNode& result, UpgradeArmorCmdOutput* out);
    void handleRepairArmorCmdResp(const JsonNode& result, RepairArmorCmdOutput* out);
    void handleUnlockBufSlotCmdResp(const JsonNode& result, UnlockBufSlotCmdOutput* out);
    void handleEquipBufCmdResp(const JsonNode& result, EquipBufCmdOutput* out);
    void handleUnequipBufCmdResp(const JsonNode& result, UnequipBufCmdOutput* out);
    void handleBuyItemCmdResp(const JsonNode& result, BuyItemCmdOutput* out);
    void handleUnlockGunSlotCmdResp(const JsonNode& result, UnlockGunSlotCmdOutput* out);
    void handleGetWeeklyRankCmdResp(const JsonNode& result, GetWeeklyRankCmdOutput* out);
    void handleChangeNameCmdResp(const JsonNode& result, ChangeNameCmdOutput* out);
    void handleGetLastWeekRankCmdResp(const JsonNode& result, GetLastWeekRankCmdOutput* out);
    void handlePickLastWeekRankCmdResp(const JsonNode& result, PickLastWeekRankCmdOutput* out);
    void handleGetLastWeekWorldRankCmdResp(const JsonNode& result, GetLastWeekWorldRankCmdOutput* out);
    void handlePickLastWeekWorldRankCmdResp(const JsonNode& result, PickLastWeekWorldRankCmdOutput* out);
    void handleRewardAchievementCmdResp(const JsonNode& result, RewardAchievementCmdOutput* out);
    void handleRewardDailyTaskCmdResp(const JsonNode& result, RewardDailyTaskCmdOutput* out);
    void handleGetHistoryRankCmdResp(const JsonNode& result, GetHistoryRankCmdOutput* out);
    void handleGetNewsCmdResp(const JsonNode& result, GetNewsCmdOutput* out);
    void handlePlayerConsumeCmdResp(const JsonNode& result, PlayerConsumeCmdOutput* out);
    void handleClientRewardCmdResp(const JsonNode& result, ClientRewardCmdOutput* out);
    void handleLevelRewardCmdResp(const JsonNode& result, LevelRewardCmdOutput* out);
    void handlePingCmdResp(const JsonNode& result, PingCmdOutput* out);
    void handleGetDailyLoginRewardCmdOutput(const JsonNode& result, GetDailyLoginRewardCmdOutput* out);
    void handleGetDailyLoginRewardCmdOutput(const JsonNode& result, GetCDkeyRewardCmdOutput* out);

    // The parts of the login bundle.
    void handleJustLoginCmdResp(const JsonNode& result, JustLoginCmdOutput* out);
    void handleGetPlayerInfoCmdResp(const JsonNode& result, GetPlayerInfoOutput* out);
    void handleGetExtInfoCmdResp(const JsonNode& result);
    void handleGetAchievementInfoCmdResp(const JsonNode& result, GetAchievementOutput* out);
    void handleGetGunsInfoCmdResp(const JsonNode& result, GetGunsOutput* out);
    void handleGetItemsInfoCmdResp(const JsonNode& result, GetItemsOutput* out);

private:
    RespHandler() = default;

    // Stores "errno" and "error" into the record and the batch's error number; returns the error.
    int readErrorPair(const JsonNode& result, CmdOutput* out);
    // "time_now" and "time_next" of a login or a weekly rank row.
    void readServerClock(const JsonNode& node);
    // Notes in `filled` which commands a result was parsed into.
    void parseBatchWithLogin(const JsonNode& results, const std::vector<Cmd*>& batch,
                             std::vector<bool>& filled);

    std::atomic<int> m_lastErrorNO{0};
    int m_serverWideErrorNO = 0;
    JsonNode m_results = JsonNode::object();
    ReplyEffects m_effects;
};
