#pragma once

class BackgroundLayer;

// The game data shared by the battle and the hub.
class GameData {
public:
    // The live hub, set when it is built and cleared when a battle scene is built.
    static BackgroundLayer* s_backgroundLayer;
    // The hub, not a battle, is showing.
    static bool s_isInUI;
    // An advertisement is ready (reported by the Java side).
    static bool s_isAdLoaded;
    // The data version of the loaded tuning data.
    static int getDataVersion();
};
