#pragma once

#include "net/Cmd.h"

// The reply of "clientReward".
struct ClientRewardCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
};

// Credits a reward the game gave.
class ClientRewardCmd : public CmdWithOutput<ClientRewardCmdOutput> {
public:
    ClientRewardCmd() : CmdWithOutput(Cmd::CLIENT_REWARD_CMD_NAME) {}
};
