#pragma once

#include <vector>

#include "net/Cmd.h"
#include "net/rows/PlayerRankInfo.h"

// The reply of "getWeeklyRank".
struct GetWeeklyRankCmdOutput : CmdOutput {
    std::vector<PlayerRankInfo> ranks;
};

// This week's ranking.
class GetWeeklyRankCmd : public CmdWithOutput<GetWeeklyRankCmdOutput> {
public:
    GetWeeklyRankCmd() : CmdWithOutput(Cmd::GET_WEEKLY_RANK_CMD_NAME) {}
};
