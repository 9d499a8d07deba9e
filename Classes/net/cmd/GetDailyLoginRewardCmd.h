#pragma once

#include "net/Cmd.h"

// The reply of "getDailyLoginReward".
struct GetDailyLoginRewardCmdOutput : CmdOutput {
    bool picked = false;  // "isPicked" is exactly "true"
};

// Whether today's login reward was taken.
class GetDailyLoginRewardCmd : public CmdWithOutput<GetDailyLoginRewardCmdOutput> {
public:
    GetDailyLoginRewardCmd() : CmdWithOutput(Cmd::GET_DAILY_LOGIN_REWARD_CMD_NAME) {}
};
