#pragma once

#include "net/Cmd.h"

// The reply of "getLastWeekWorldRank".
struct GetLastWeekWorldRankCmdOutput : CmdOutput {
    int rank = 0;
    int reward = 0;
    bool picked = false;
};

// Last week's world place and its reward.
class GetLastWeekWorldRankCmd : public CmdWithOutput<GetLastWeekWorldRankCmdOutput> {
public:
    GetLastWeekWorldRankCmd() : CmdWithOutput(Cmd::GET_LAST_WEEK_WORLD_RANK_CMD_NAME) {}
};
