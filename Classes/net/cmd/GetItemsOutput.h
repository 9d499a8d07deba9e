#pragma once

#include <vector>

#include "net/CmdOutput.h"
#include "net/rows/ItemInfo.h"

// The "getItems" part of the login reply.
struct GetItemsOutput : CmdOutput {
    std::vector<ItemInfo> items;
};
