#pragma once

#include <string>

#include "net/CmdOutput.h"

// The "login" part of the login reply.
struct JustLoginCmdOutput : CmdOutput {
    std::string sessionID;  // "sessionid": sent with every later request
};
