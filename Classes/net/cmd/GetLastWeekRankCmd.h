#pragma once

#include "net/Cmd.h"

// The reply of "getLastWeekRank".
struct GetLastWeekRankCmdOutput : CmdOutput {
    int rank = 0;
    int reward = 0;
    bool picked = false;
};

// Last week's place among friends and its reward.
class GetLastWeekRankCmd : public CmdWithOutput<GetLastWeekRankCmdOutput> {
public:
    GetLastWeekRankCmd() : CmdWithOutput(Cmd::GET_LAST_WEEK_RANK_CMD_NAME) {}
};
