// Game-server replies, handled as the sender's worker handles a 2xx body: the network log (on
// here), then the reply parsed into the records of the batch's commands. The batch's shape
// follows the input's length: every command but the login, the login alone, or the login among
// others.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"
#include "net/NetworkLog.h"
#include "net/RespHandler.h"

namespace {

// Builds a batch of command objects, picks its make-up from the input's size, and passes the input
// to the shared RespHandler as the reply to that batch. Batch owns the commands and lends them out
// as plain pointers, so it has to outlive the handling. The handler and the settings are
// singletons that carry over between inputs, while the commands are new each time, which is why
// beginBatch() and resetOutput() come before the reply.
class Batch {
public:
    template <class C>
    void add() {
        // The object sits on the heap, so the pointer stored next stays valid when m_owned grows
        // and moves its unique_ptrs.
        m_owned.push_back(std::make_unique<C>());
        m_list.push_back(m_owned.back().get());
    }
    const std::vector<Cmd*>& list() const { return m_list; }

private:
    std::vector<std::unique_ptr<Cmd>> m_owned;
    // Borrowed pointers to the objects in m_owned, in the order they were added.
    std::vector<Cmd*> m_list;
};

void addEveryCommand(Batch& b) {
    b.add<RegisterCmd>();
    b.add<CheckDataVersionCmd>();
    b.add<SumariseCmd>();
    b.add<GetFriendsCmd>();
    b.add<AddFriendCmd>();
    b.add<GetAllRequestsCmd>();
    b.add<DealFriendRequestCmd>();
    b.add<SearchFriendCmd>();
    b.add<DeleteFriendCmd>();
    b.add<SendMailCmd>();
    b.add<GetMailsCmd>();
    b.add<DeleteMailCmd>();
    b.add<MarkReadCmd>();
    b.add<SelectGunCmd>();
    b.add<BuyAmmoCmd>();
    b.add<UpgradeGunCmd>();
    b.add<UnlockGunCmd>();
    b.add<CoolDownCmd>();
    b.add<UpgradeArmorCmd>();
    b.add<RepairArmorCmd>();
    b.add<UnlockBufSlotCmd>();
    b.add<EquipBufCmd>();
    b.add<UnequipBufCmd>();
    b.add<BuyItemCmd>();
    b.add<UnlockGunSlotCmd>();
    b.add<GetWeeklyRankCmd>();
    b.add<ChangeNameCmd>();
    b.add<GetLastWeekRankCmd>();
    b.add<PickLastWeekRankCmd>();
    b.add<GetLastWeekWorldRankCmd>();
    b.add<PickLastWeekWorldRankCmd>();
    b.add<RewardAchievementCmd>();
    b.add<RewardDailyTaskCmd>();
    b.add<GetHistoryRankCmd>();
    b.add<GetNewsCmd>();
    b.add<PlayerConsumeCmd>();
    b.add<ClientRewardCmd>();
    b.add<LevelRewardCmd>();
    b.add<PingCmd>();
    b.add<GetDailyLoginRewardCmd>();
    b.add<GetCDkeyRewardCmd>();
}

void setUp() {
    fuzz_support::quietLogs();
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    // The writable folder is the scratch one, apart from the resource folder on the search path.
    engine::FileUtils::getInstance()->setWritablePath(fuzz_support::scratchDir());
    const std::string pack = fuzz_support::readFile(std::string(BC_RESOURCE_DIR) + "/" + Settings::FILE_NAME);
    // The second text is merged over the pack's and switches on the log that logReply() needs.
    Settings::getInstance()->loadTexts(pack, R"({"network_log": true})");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (setUp(), true);
    (void)s_ready;
    const std::string reply(reinterpret_cast<const char*>(data), size);

    Batch batch;
    // The remainder picks the shape: 3 bytes give the full list, 4 the login alone, 5 the mixed
    // batch.
    switch (size % 3) {
        case 0:
            addEveryCommand(batch);
            break;
        case 1:
            batch.add<LoginCmd>();
            break;
        default:
            batch.add<SumariseCmd>();
            batch.add<LoginCmd>();
            batch.add<GetMailsCmd>();
            batch.add<PingCmd>();
            break;
    }
    RespHandler* handler = RespHandler::getInstance();
    handler->beginBatch();
    for (Cmd* cmd : batch.list())
        cmd->resetOutput();
    NetworkLog::logReply(reply);
    handler->handleResponse(reply, batch.list());
    // Fetched only so that the accessor runs after each reply.
    const ReplyEffects effects = handler->effects();
    (void)effects;
    return 0;
}
