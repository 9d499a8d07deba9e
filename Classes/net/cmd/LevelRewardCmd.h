#pragma once

#include "net/Cmd.h"

// The reply of "levelReward".
struct LevelRewardCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
    int itemType = 0;
    int amount = 0;
};

// Credits a level-up reward.
class LevelRewardCmd : public CmdWithOutput<LevelRewardCmdOutput> {
public:
    LevelRewardCmd() : CmdWithOutput(Cmd::LEVEL_REWARD_CMD_NAME) {}
};
