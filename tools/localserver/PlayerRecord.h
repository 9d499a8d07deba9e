#pragma once

#include <cstdint>
#include <string>

namespace localserver {

// One player as the world keeps it (the account key and session only as digests, elsewhere).
struct PlayerRecord {
    int64_t id = 0;
    std::string name;  // UTF-8
    int64_t level = 1;
    int64_t exp = 0;
    int64_t cash = 0;
    int64_t gold = 0;
    int64_t armor = 0;
    int64_t armorLevel = 0;
    int64_t vip = 0;
    std::string buffer;  // the five buff slots, "a,b,c,d,e" (-1 locked, 0 empty, else the buff)
    int64_t gun1 = 0;
    int64_t gun2 = 0;
    int64_t mission = 0;
    int64_t battleCount = 0;
    int64_t battleWin = 0;
    int64_t kill = 0;
    int64_t criticalHit = 0;
    int64_t headShot = 0;
    int64_t bossKill = 0;
    int64_t lastLoginTime = 0;

    std::string idText() const { return std::to_string(id); }
};

}  // namespace localserver
