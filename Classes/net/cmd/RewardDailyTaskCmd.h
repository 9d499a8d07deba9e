#pragma once

#include "net/Cmd.h"

// The reply of "rewardDailyTask".
struct RewardDailyTaskCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
};

// Pays a daily task's reward.
class RewardDailyTaskCmd : public CmdWithOutput<RewardDailyTaskCmdOutput> {
public:
    RewardDailyTaskCmd() : CmdWithOutput(Cmd::REWARD_DAILY_TASK_CMD_NAME) {}
};
