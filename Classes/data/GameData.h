#pragma once

#include "engine/base/RefPtr.h"

class BackgroundLayer;
class BaseMission;

enum GameState {
    GAME_STATE_READY = 0,
    GAME_STATE_GUIDE = 1,  // a tutorial step is shown
    GAME_STATE_RUNNING = 2,
    GAME_STATE_PAUSED = 3,
    GAME_STATE_WON = 4,
    GAME_STATE_OVER = 5,  // failed or quit
};

// The tuning data and the state shared by the battle and the hub, all static. Only what the
// start-up, the teardown, the sound player and the Java bridges use is here so far.
class GameData {
public:
    // The live hub, set when it is built and cleared when a battle scene is built.
    static BackgroundLayer* s_backgroundLayer;
    // The hub, not a battle, is showing.
    static bool s_isInUI;
    // An advertisement is ready (reported by the Java side).
    static bool s_isAdLoaded;

    // Loads the tuning data at launch; the battle reports' state last.
    static void init();
    // Application teardown.
    static void releaseGuns();

    static int getDataVersion() { return s_dataVersion; }

    static GameState getGameState() { return s_gameState; }
    static void setGameState(GameState state) { s_gameState = state; }

    static BaseMission* getCurrentMission() { return s_currentMission.get(); }
    static void setCurrentMission(BaseMission* mission);

private:
    static int s_dataVersion;
    static GameState s_gameState;
    static engine::RefPtr<BaseMission> s_currentMission;
};
