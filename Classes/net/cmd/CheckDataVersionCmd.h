#pragma once

#include <string>

#include "net/Cmd.h"

// The reply of "checkDataVersion".
struct CheckDataVersionCmdOutput : CmdOutput {
    int apkExpire = 0;
    std::string packageName;
    int dataVersion = 0;
    std::string data;  // the new tuning data (error 408), as JSON text
};

// Asks whether the package or the tuning data is out of date.
class CheckDataVersionCmd : public CmdWithOutput<CheckDataVersionCmdOutput> {
public:
    CheckDataVersionCmd() : CmdWithOutput(Cmd::CHECK_DATAVERSION_CMD_NAME) {}
};
