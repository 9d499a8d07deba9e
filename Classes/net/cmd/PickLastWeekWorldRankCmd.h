#pragma once

#include "net/Cmd.h"

// The reply of "pickLastWeekWorldRank".
struct PickLastWeekWorldRankCmdOutput : CmdOutput {
    int gold = 0;
};

// Claims last week's world reward.
class PickLastWeekWorldRankCmd : public CmdWithOutput<PickLastWeekWorldRankCmdOutput> {
public:
    PickLastWeekWorldRankCmd() : CmdWithOutput(Cmd::PICK_LAST_WEEK_WORLD_RANK_CMD_NAME) {}
};
