#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "frame/JsonHelper.h"
#include "net/CmdBatch.h"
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

// Sends batches of commands to the game server: one JSON envelope per batch, posted from a worker
// thread of its own, the reply parsed there into the commands' records; the per-frame step of
// NetworkUpdater then brings the batch back to the rendering thread. One batch at a time.
//
// The batch moves through three states, held in one atomic: idle, in flight (a worker runs) and
// done (waiting for the per-frame step). Only an idle sender accepts a batch. A send takes
// ownership of its commands in every case: a refused batch is logged and its commands are
// deleted, so nothing is silently kept; an accepted one belongs to the sender until its callbacks
// take the commands. A batch that failed is kept until the player retries it (`resend`) or
// cancels it (`abandonFailedBatch`); meanwhile every other batch is refused, so the retry sends
// the batch its box is about. Anything that goes wrong while a batch's request is made ends that
// batch as a failed transfer.
//
// Endpoints are settings with their scheme (plain http by default, https checked); after a
// transport failure every later batch goes to the IP endpoint for the rest of the run. The
// time-outs are settings too.
class CmdSender : public engine::Ref {
public:
    // The reachability answer: a member of the target taking whether the server answered.
    using SEL_PingHandler = void (engine::Ref::*)(bool);

    static constexpr int DEFAULT_CONNECT_TIMEOUT_MS = 8000;
    static constexpr int DEFAULT_TIMEOUT_MS = 20000;

    static CmdSender* getInstance();

    // The endpoints of the settings, and the one in use.
    static std::string onlineServerUrl();
    static std::string ipServerUrl();
    static std::string testServerUrl();
    std::string getUsedServerUrl() const;
    // From now on, batches go to the IP endpoint.
    void useIpEndpoint() { m_onIpEndpoint = true; }

    // Sends the non-null commands of the list, in order, as one batch. True when accepted.
    bool sendCommands(std::vector<Cmd*>& batch);
    // The same with the first `count` commands given (null ones skipped): sendCommands(2, a, b).
    // Commands given beyond the count are not sent; they are deleted, as a send takes them all.
    template <class... Cmds>
    bool sendCommands(int count, Cmds... cmds) {
        Cmd* given[] = {static_cast<Cmd*>(cmds)..., nullptr};
        const std::size_t used = std::min<std::size_t>(count < 0 ? 0 : count, sizeof...(Cmds));
        std::vector<Cmd*> list(given, given + used);
        for (std::size_t i = used; i < sizeof...(Cmds); ++i)
            if (std::find(given, given + i, given[i]) == given + i) delete given[i];
        return sendCommands(list);
    }
    // Sends the batch that failed again, the same commands in the same order under a new "key".
    // False when no failed batch waits, or when the send was refused (its commands are deleted).
    bool resend();
    // Deletes the failed batch's commands without running their callbacks.
    void abandonFailedBatch();
    bool hasFailedBatch() const { return m_failedBatch != nullptr; }

    // Asks whether the server answers; the member is called on a later frame with the answer,
    // with false also when the test could not be sent because another batch was in flight.
    void isServerAccessible(engine::Ref* target, SEL_PingHandler member);
    void pingNetworkCallback(Cmd* cmd);

    // The per-frame step: the batch that is done, or null; the sender is idle again afterwards.
    std::unique_ptr<CmdBatch> takeCompletedBatch();
    // Keeps a batch that ended with an error box until its retry or cancel.
    void holdFailedBatch(std::unique_ptr<CmdBatch> batch) { m_failedBatch = std::move(batch); }
    // Answers the reachability tests refused since the last call with false.
    void answerRefusedPings();

    bool isIdle() const { return m_state.load(std::memory_order_acquire) == State::IDLE; }
    // A batch is done and waits for the per-frame step.
    bool hasCompletedBatch() const { return m_state.load(std::memory_order_acquire) == State::DONE; }
    const std::string& getSessionID() const { return m_sessionID; }
    void setSessionID(const std::string& id) { m_sessionID = id; }
    // The envelope of the last send.
    const JsonNode& getEnvelope() const { return m_envelope; }

    // Tests: stops a worker in flight, waits for it and forgets everything.
    void reset();
    // Stops a worker in flight and waits for it (process exit).
    void shutdown();

    static void CmdSleep(int milliseconds);

    // The builders: each returns a new command with its request object; the caller owns it until
    // a send takes it.
    RegisterCmd* getRegisterCmd();
    LoginCmd* getLoginCmd();
    CheckDataVersionCmd* getCheckDataVersionCmd();
    // A null input sends a summary of zeros.
    SumariseCmd* getSumarizeCmd(const SumariseCmdInput* input);
    GetFriendsCmd* getGetFriendsCmd();
    AddFriendCmd* getAddFriendCmd(const std::string& pid);
    GetAllRequestsCmd* getGetAllRequestsCMD();
    DealFriendRequestCmd* getDealFriendRequestCmd(int rno, bool accept);
    SearchFriendCmd* getSearchFriendCmd(const std::string& pid);
    DeleteFriendCmd* getDeleteFriendCmd(const std::string& pid);
    // The content travels as base64 of its UTF-8 bytes.
    SendMailCmd* getSendMailCmd(const std::string& receiver, const std::string& content);
    GetMailsCmd* getGetMailsCmd();
    DeleteMailCmd* getDeleteMailCmd(int mid);
    MarkReadCmd* getMarkReadCmd(int mid);
    SelectGunCmd* getSelectGunCmd(int gun, int slot);
    BuyAmmoCmd* getBuyAmmoCmd(int gun);
    UpgradeGunCmd* getUpgradeGunCmd(int gun);
    UnlockGunCmd* getUnlockGunCmd(int gun);
    CoolDownCmd* getCoolDownCmd(int gun);
    UpgradeArmorCmd* getUpgradeArmorCmd();
    RepairArmorCmd* getRepairArmorCmd();
    UnlockBufSlotCmd* getUnlockBufSlotCmd(int slot);
    EquipBufCmd* getEquipBufCmd(int slot, int buf);
    UnequipBufCmd* getUnequipBufCmd(int buf);
    BuyItemCmd* getBuyItemCmd(int item);
    UnlockGunSlotCmd* getUnlockGunSlotCmd(int slot);
    GetWeeklyRankCmd* getGetWeeklyRankCmd();
    // The name travels as base64 of its UTF-8 bytes.
    ChangeNameCmd* getChangeNameCmd(const std::string& name);
    GetLastWeekRankCmd* getGetLastWeekRankCmd();
    PickLastWeekRankCmd* getPickLastWeekRankCmd();
    GetLastWeekWorldRankCmd* getGetLastWeekWorldRankCmd();
    PickLastWeekWorldRankCmd* getPickLastWeekWorldRankCmd();
    RewardAchievementCmd* getRewardAchievementCmd(int cash, int gold, int type);
    RewardDailyTaskCmd* getRewardDailyTaskCmd(int cash, int gold, int taskType);
    GetHistoryRankCmd* getGetHistoryRankCmd();
    GetNewsCmd* getGetNewsCmd();
    PlayerConsumeCmd* getPlayerConsumeCmd(int cash, int gold);
    ClientRewardCmd* getClientRewardCmd(int cash, int gold);
    LevelRewardCmd* getLevelRewardCmd(int cash, int gold, int itemType, int amount);
    PingCmd* getPingCmd();
    GetDailyLoginRewardCmd* getGetDailyLoginRewardCmd(const std::string& deviceid);
    GetCDkeyRewardCmd* getGetCDkeyRewardCmd(const std::string& cdkey);

private:
    enum class State : int { IDLE, IN_FLIGHT, DONE };
    struct PingRequest {
        engine::RefPtr<engine::Ref> target;
        SEL_PingHandler member = nullptr;
    };

    CmdSender();
    ~CmdSender() override;

    bool send(std::unique_ptr<CmdBatch> batch);
    void buildEnvelope(const CmdBatch& batch);
    void threadFunc(CmdBatch* batch);

    std::atomic<State> m_state{State::IDLE};
    std::atomic<bool> m_cancelling{false};
    std::thread m_worker;
    std::unique_ptr<CmdBatch> m_batch;        // in flight or done; the worker's while in flight
    std::unique_ptr<CmdBatch> m_failedBatch;  // ended with an error box
    JsonNode m_envelope = JsonNode::object();
    std::string m_sessionID;
    bool m_onIpEndpoint = false;
    PingRequest m_ping;                       // the test in flight
    std::vector<PingRequest> m_refusedPings;  // answered with false on the next frame
};
