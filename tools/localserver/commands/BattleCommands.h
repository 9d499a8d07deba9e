#pragma once

namespace localserver {

class CommandTable;

// "sumarise": a VS battle's summary adds to the player's statistics, this week's results,
// experience, balances, and the loadout guns' ammunition and heat.
class BattleCommands {
public:
    static void addTo(CommandTable& table);
};

}  // namespace localserver
