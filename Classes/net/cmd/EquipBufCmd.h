#pragma once

#include <vector>

#include "net/Cmd.h"

// The reply of "equipBuf".
struct EquipBufCmdOutput : CmdOutput {
    std::vector<int> equipedBuf;  // "equiped_buf"
};

// Equips a buff in a slot.
class EquipBufCmd : public CmdWithOutput<EquipBufCmdOutput> {
public:
    EquipBufCmd() : CmdWithOutput(Cmd::EQUIP_BUF_CMD_NAME) {}
};
