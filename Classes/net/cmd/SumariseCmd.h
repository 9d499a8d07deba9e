#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "net/Cmd.h"

// The battle summary the battle scene fills when a VS battle ends; each field becomes the
// request member named beside it.
struct SumariseCmdInput {
    std::array<int, 2> guns{};           // "guns": loadout gun ids, sent as decimal text
    std::array<int, 2> ammo{};           // "ammo": reserve plus magazine, per gun
    std::array<int, 2> heat{};           // "heat": overheat percentage, per gun
    int armor = 0;                       // "armor"
    int kill = 0;                        // "kill"
    int bossKill = 0;                    // "boss_kill"
    int headShot = 0;                    // "head_shot"
    int criticalHit = 0;                 // "critical_hit"
    std::array<int, 2> buyAmmoCount{};   // "buyAmmoCount": magazines bought, per gun
    std::array<int, 2> coolDownCount{};  // "coolDownCount": cool-downs, per gun
    std::array<int, 2> useItemCount{};   // "useItemCount": first-aid kits, grenades
    std::map<std::string, int> gift;     // "gift": gift tally, sent in ascending key order
    int resurrent = 0;                   // "resurrent": revivals
    int win = 0;                         // "win": 1 won, 0 lost
    std::vector<std::string> buy;        // "buy": the battle's purchases, in order
    int missionExp = 0;                  // "mission_exp"
    int missionGold = 0;                 // "mission_gold"
    int missionCash = 0;                 // "mission_cash"
    int battle = 1;                      // "battle"
    int level = 0;                       // "level"
};

// The reply of "sumarise" (nothing but the error pair).
struct SumariseCmdOutput : CmdOutput {};

// Reports a finished VS battle.
class SumariseCmd : public CmdWithOutput<SumariseCmdOutput> {
public:
    SumariseCmd() : CmdWithOutput(Cmd::SUMARISE_CMD_NAME) {}
};
