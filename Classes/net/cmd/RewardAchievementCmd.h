#pragma once

#include "net/Cmd.h"

// The reply of "rewardAchievement".
struct RewardAchievementCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
};

// Pays an achievement's reward.
class RewardAchievementCmd : public CmdWithOutput<RewardAchievementCmdOutput> {
public:
    RewardAchievementCmd() : CmdWithOutput(Cmd::REWARD_ACHIEVEMENT_CMD_NAME) {}
};
