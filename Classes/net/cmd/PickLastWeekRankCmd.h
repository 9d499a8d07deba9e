#pragma once

#include "net/Cmd.h"

// The reply of "pickLastWeekRank".
struct PickLastWeekRankCmdOutput : CmdOutput {
    int gold = 0;
};

// Claims last week's reward among friends.
class PickLastWeekRankCmd : public CmdWithOutput<PickLastWeekRankCmdOutput> {
public:
    PickLastWeekRankCmd() : CmdWithOutput(Cmd::PICK_LAST_WEEK_RANK_CMD_NAME) {}
};
