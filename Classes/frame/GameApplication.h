#pragma once

#include "engine/director/Application.h"

// The game's application: made by the renderer's first native initialisation and kept for the
// process.
//
// Launch: the engine extensions (packed textures, the font table, the audio routing), then the
// view and its 2D projection, the screen metrics, the scaled design resolution without borders,
// the layer routers for touches and the Back key, the 1/60 s frame interval, the menu scene as the
// first scene, the per-frame updater, the signal bus with the sound player (so delayed and
// repeated sounds play from the menu on), the preloaded sounds, the profile, the tuning data, the
// missions and the statistics reporter's "login" event.
//
// Background: the director pauses and stops animating, the music pauses until the window has
// focus again, and every battle actor hears SIG_ENTER_BACKGROUND. Foreground: the director
// animates and resumes, and the actors hear SIG_ENTER_FOREGROUND; the music waits for the focus.
class GameApplication : public engine::Application {
public:
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;

    GameApplication() = default;
    // Teardown: map outlines, guns, layers, the signal bus with its sound player, the screen and
    // the effects, in that order.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
