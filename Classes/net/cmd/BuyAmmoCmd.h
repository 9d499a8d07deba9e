#pragma once

#include "net/Cmd.h"

// The reply of "buyAmmo".
struct BuyAmmoCmdOutput : CmdOutput {
    int gunType = 0;
    int ammo = 0;
    int cash = 0;
};

// Buys ammunition for a gun.
class BuyAmmoCmd : public CmdWithOutput<BuyAmmoCmdOutput> {
public:
    BuyAmmoCmd() : CmdWithOutput(Cmd::BUY_AMMO_CMD_NAME) {}
};
