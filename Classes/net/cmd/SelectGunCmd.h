#pragma once

#include <array>

#include "net/Cmd.h"

// The reply of "selectGun".
struct SelectGunCmdOutput : CmdOutput {
    std::array<int, 2> data{};  // the two elements of "data"
};

// Puts a gun into a loadout slot.
class SelectGunCmd : public CmdWithOutput<SelectGunCmdOutput> {
public:
    SelectGunCmd() : CmdWithOutput(Cmd::SELECT_GUN_CMD_NAME) {}
};
