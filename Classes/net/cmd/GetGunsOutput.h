#pragma once

#include <vector>

#include "net/CmdOutput.h"
#include "net/rows/GunInfo.h"

// The "getGuns" part of the login reply.
struct GetGunsOutput : CmdOutput {
    std::vector<GunInfo> guns;
};
