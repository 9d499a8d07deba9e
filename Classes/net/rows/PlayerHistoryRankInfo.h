#pragma once

#include <string>

// An all-time rank entry ("getHistoryRank"). A plain value; texts are UTF-8.
struct PlayerHistoryRankInfo {
    std::string pid;
    int level = 0;
    int cash = 0;
    int gold = 0;  // diamonds
    int lastLoginTime = 0;
    int mission = 0;
    int vip = 0;
    int battleCount = 0;
    int battleWin = 0;
    int kill = 0;
    int criticalHit = 0;
    int headShot = 0;
    std::string name;  // sent as base64
};
