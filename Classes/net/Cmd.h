#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "frame/JsonHelper.h"
#include "net/CmdOutput.h"

// One operation on the game server: its name, its request object (made by a CmdSender builder)
// and, in the subclass, the output record that its reply fills. The callback runs on the
// rendering thread after the batch was answered; the command then belongs to it, and it deletes
// the command once it has read the record.
class Cmd {
public:
    // The callback: a member of the target taking the command.
    using SEL_CmdHandler = void (engine::Ref::*)(Cmd*);

    // The game server's command names, in the order the server defines them.
    static constexpr const char* REGISTER_CMD_NAME = "register";
    static constexpr const char* LOGIN_CMD_NAME = "login";
    static constexpr const char* CHECK_DATAVERSION_CMD_NAME = "checkDataVersion";
    static constexpr const char* SUMARISE_CMD_NAME = "sumarise";
    static constexpr const char* GETFRIENDS_CMD_NAME = "getFriends";
    static constexpr const char* ADDFRIEND_CMD_NAME = "addFriend";
    static constexpr const char* GET_ALL_REQUESTS_CMD_NAME = "getAllRequests";
    static constexpr const char* DEAL_FRIEND_REQUESTS_CMD_NAME = "dealFriendRequest";
    static constexpr const char* SEARCH_FRIEND_CMD_NAME = "searchFriend";
    static constexpr const char* DELETE_FRIEND_CMD_NAME = "deleteFriend";
    static constexpr const char* SEND_MAIL_CMD_NAME = "sendMail";
    static constexpr const char* GET_MAILS_CMD_NAME = "getMails";
    static constexpr const char* GET_DELETE_MAIL_CMD_NAME = "deleteMail";
    static constexpr const char* MARK_READ_CMD_NAME = "markRead";
    static constexpr const char* SELECT_GUN_CMD_NAME = "selectGun";
    static constexpr const char* BUY_AMMO_CMD_NAME = "buyAmmo";
    static constexpr const char* UPGRADE_GUN_CMD_NAME = "upgradeGun";
    static constexpr const char* UNLOCK_GUN_CMD_NAME = "unlockGun";
    static constexpr const char* COOLDOWN_GUN_CMD_NAME = "coolDown";
    static constexpr const char* UPGRADE_ARMOR_CMD_NAME = "upgradeArmor";
    static constexpr const char* REPAIR_ARMOR_CMD_NAME = "repairArmor";
    static constexpr const char* UNLOCK_BUF_SLOT_CMD_NAME = "unlockBufSlot";
    static constexpr const char* EQUIP_BUF_CMD_NAME = "equipBuf";
    static constexpr const char* UNEQUIP_BUF_CMD_NAME = "unequipBuf";
    static constexpr const char* BUY_ITEM_CMD_NAME = "buyItem";
    static constexpr const char* UNLOCK_GUN_SLOT_CMD_NAME = "unlockGunSlot";
    static constexpr const char* GET_WEEKLY_RANK_CMD_NAME = "getWeeklyRank";
    static constexpr const char* CHANGE_NAME_CMD_NAME = "changeName";
    static constexpr const char* GET_LAST_WEEK_RANK_CMD_NAME = "getLastWeekRank";
    static constexpr const char* PICK_LAST_WEEK_RANK_CMD_NAME = "pickLastWeekRank";
    static constexpr const char* GET_LAST_WEEK_WORLD_RANK_CMD_NAME = "getLastWeekWorldRank";
    static constexpr const char* PICK_LAST_WEEK_WORLD_RANK_CMD_NAME = "pickLastWeekWorldRank";
    static constexpr const char* REWARD_ACHIEVEMENT_CMD_NAME = "rewardAchievement";
    static constexpr const char* REWARD_DAILY_TASK_CMD_NAME = "rewardDailyTask";
    static constexpr const char* GET_HISTORY_RANK_CMD_NAME = "getHistoryRank";
    static constexpr const char* GET_NEWS_CMD_NAME = "getNews";
    // These five answer only inside the login reply; no command sends them.
    static constexpr const char* GET_PLAYER_INFO_CMD_NAME = "getPlayerInfo";
    static constexpr const char* GET_EXT_INFO_CMD_NAME = "getExtInfo";
    static constexpr const char* GET_ACHIEVEMENT_INFO_CMD_NAME = "getAchievement";
    static constexpr const char* GET_GUNS_INFO_CMD_NAME = "getGuns";
    static constexpr const char* GET_ITEMS_INFO_CMD_NAME = "getItems";
    static constexpr const char* PLAYER_CONSUME_CMD_NAME = "playerConsume";
    static constexpr const char* CLIENT_REWARD_CMD_NAME = "clientReward";
    static constexpr const char* LEVEL_REWARD_CMD_NAME = "levelReward";
    static constexpr const char* PING_CMD_NAME = "ping";
    static constexpr const char* GET_DAILY_LOGIN_REWARD_CMD_NAME = "getDailyLoginReward";
    static constexpr const char* GET_CD_KEY_REWARD_CMD_NAME = "getCDkeyReward";

    virtual ~Cmd() = default;
    Cmd(const Cmd&) = delete;
    Cmd& operator=(const Cmd&) = delete;

    const std::string& getName() const { return m_name; }
    // The request object: "cmd" with the name first, then the parameters.
    const JsonNode& getInput() const { return m_input; }
    void setInput(JsonNode input) { m_input = std::move(input); }

    void setCallBackParams(engine::Ref* target, SEL_CmdHandler member) {
        m_target = target;
        m_member = member;
    }
    engine::Ref* getCallBackTarget() const { return m_target; }
    SEL_CmdHandler getCallBackMember() const { return m_member; }

    // The error pair of the output record.
    virtual CmdOutput& getBaseOutput() = 0;
    // Makes the output record as new: every send starts from an empty record, so a retried
    // batch does not add its rows a second time.
    virtual void resetOutput() = 0;

protected:
    explicit Cmd(const char* name) : m_name(name) {}

private:
    std::string m_name;
    JsonNode m_input = JsonNode::object();
    engine::Ref* m_target = nullptr;  // not retained here; the batch retains it while it runs
    SEL_CmdHandler m_member = nullptr;
};

#define cmd_selector(SEL) static_cast<Cmd::SEL_CmdHandler>(&SEL)

// A command with its output record of type Output.
template <class Output>
class CmdWithOutput : public Cmd {
public:
    using OutputType = Output;

    Output* getOutput() { return &m_output; }
    const Output* getOutput() const { return &m_output; }
    CmdOutput& getBaseOutput() override { return m_output; }
    void resetOutput() override { m_output = Output(); }

protected:
    using Cmd::Cmd;

private:
    Output m_output;
};
