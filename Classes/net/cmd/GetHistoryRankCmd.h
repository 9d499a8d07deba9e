/*
 * Pairs the all-time ranking request with its reply type, which LoginCmdOutput also holds as its
 * historyRank part.
 */
#pragma once

#include <vector>

#include "net/Cmd.h"
#include "net/rows/PlayerHistoryRankInfo.h"

// The reply of "getHistoryRank".
struct GetHistoryRankCmdOutput : CmdOutput {
    std::vector<PlayerHistoryRankInfo> ranks;
};

// The all-time ranking.
class GetHistoryRankCmd : public CmdWithOutput<GetHistoryRankCmdOutput> {
public:
    GetHistoryRankCmd() : CmdWithOutput(Cmd::GET_HISTORY_RANK_CMD_NAME) {}
};
