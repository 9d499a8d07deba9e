#pragma once

// The state of the battle in progress.
enum GameState {
    GAME_STATE_READY = 0,
    GAME_STATE_GUIDE = 1,  // a tutorial step is shown
    GAME_STATE_RUNNING = 2,
    GAME_STATE_PAUSED = 3,
    GAME_STATE_WON = 4,
    GAME_STATE_OVER = 5,  // failed or quit
};
