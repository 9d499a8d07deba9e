#pragma once

#include "net/Cmd.h"

// The reply of "getCDkeyReward".
struct GetCDkeyRewardCmdOutput : CmdOutput {
    int cash = 0;
    int gold = 0;
};

// Redeems a gift code.
class GetCDkeyRewardCmd : public CmdWithOutput<GetCDkeyRewardCmdOutput> {
public:
    GetCDkeyRewardCmd() : CmdWithOutput(Cmd::GET_CD_KEY_REWARD_CMD_NAME) {}
};
