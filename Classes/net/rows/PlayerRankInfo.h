#pragma once

#include <string>

// A weekly rank entry ("getWeeklyRank"). A plain value; texts are UTF-8.
struct PlayerRankInfo {
    std::string owner;  // player id
    int weekIndex = 0;
    int lastUpdate = 0;
    int kill = 0;
    int criticalHit = 0;
    int headShot = 0;
    int mission = 0;
    int bossKill = 0;
    int battleCount = 0;
    int battleWin = 0;
    int level = 0;
    std::string ownerName;  // sent as base64
};
