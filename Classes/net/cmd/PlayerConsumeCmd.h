#pragma once

#include "net/Cmd.h"

// The reply of "playerConsume".
struct PlayerConsumeCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
};

// Spends currency.
class PlayerConsumeCmd : public CmdWithOutput<PlayerConsumeCmdOutput> {
public:
    PlayerConsumeCmd() : CmdWithOutput(Cmd::PLAYER_CONSUME_CMD_NAME) {}
};
