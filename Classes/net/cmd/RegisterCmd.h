#pragma once

#include <string>

#include "net/Cmd.h"

// The reply of "register".
struct RegisterCmdOutput : CmdOutput {
    std::string playerID;  // "Player ID"
    std::string password;  // "Password": the account key
};

// Creates a server account for this device.
class RegisterCmd : public CmdWithOutput<RegisterCmdOutput> {
public:
    RegisterCmd() : CmdWithOutput(Cmd::REGISTER_CMD_NAME) {}
};
