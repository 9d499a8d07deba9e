#pragma once

#include "net/Cmd.h"

// The reply of "buyItem".
struct BuyItemCmdOutput : CmdOutput {
    int gold = 0;
    int cash = 0;
};

// Buys an item.
class BuyItemCmd : public CmdWithOutput<BuyItemCmdOutput> {
public:
    BuyItemCmd() : CmdWithOutput(Cmd::BUY_ITEM_CMD_NAME) {}
};
