#pragma once

#include <array>
#include <string>

#include "net/CmdOutput.h"

// The "getPlayerInfo" part of the login reply: the profile as the server keeps it.
struct GetPlayerInfoOutput : CmdOutput {
    int lv = 0;
    int exp = 0;
    std::string name;                               // sent as base64
    std::array<int, 5> buffer{-1, -1, -1, -1, -1};  // buff slots; -1 until the reply names them
    int cash = 0;
    int gold = 0;
    int armor = 0;
    int armorLv = 0;
    std::array<int, 2> gun{};  // the two loadout guns
    int vip = 0;
};
