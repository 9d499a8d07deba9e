#pragma once

// Leaving the menu for the battle of the current mission: the loadout's start button ends here.
class BattleStart {
public:
    // Clears the loadout guns' mission shot counters, stops the menu music and replaces the menu
    // scene with the battle scene. The battle scene is not built yet: the menu stays, with a log
    // line.
    static void start();
    static constexpr const char* NOT_BUILT = "the battle scene is not built yet: the menu stays";

private:
    BattleStart() = delete;
};
