#pragma once

// Leaving the menu for the battle of the current mission: the loadout's start button ends here.
class BattleStart {
public:
    // Clears the loadout guns' mission shot counters, stops the menu music and replaces the menu
    // scene with the battle scene.
    static void start();

private:
    BattleStart() = delete;
};
