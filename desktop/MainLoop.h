#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "desktop/InputMapper.h"
#include "desktop/ScriptPlayer.h"

namespace engine {
class SdlRenderer;
}
namespace platform {
class DesktopStore;
}

// Runs frames until the window closes, the game ends itself, or the script quits (or, headless,
// ends).
//
// With a window, frames are paced at the director's animation interval and none is drawn while
// the window is minimised. Headless, frames run back to back on a clock that moves by exactly one
// animation interval per frame, and before each frame the desktop store answers every purchase
// asked so far, so a script sees the same frames, and each store answer in the same one, on every
// run.
class MainLoop : private ScriptHost {
public:
    // `renderer` is the director's; `window` is null when headless.
    MainLoop(engine::SdlRenderer& renderer, SDL_Window* window, int frameWidth, int frameHeight);

    // The exit code when the game ended itself (the director was ended by the game, not the runner).
    static constexpr int EXIT_GAME_ENDED = 3;
    // How long `settle` waits for the server requests in flight.
    static constexpr int SETTLE_LIMIT_SECONDS = 60;

    void setScript(Script script);
    // The desktop store the script's "store" steps set and, headless, the frames wait for; not
    // owned, null when there is none.
    void setStore(platform::DesktopStore* store) { m_store = store; }
    // Headless: the seconds of the frame clock (one animation interval per frame drawn). Any
    // thread may read it.
    double getFrameTime() const { return m_virtualTime.load(std::memory_order_acquire); }
    // The process's exit code: 0, 1 when a script step failed (the error is logged), or
    // EXIT_GAME_ENDED with one line saying so.
    int run();
    // Ends the game: the scenes, then the application.
    static void shutdown();

private:
    bool pollEvents();
    void waitForNextFrame(Uint64 frameStart) const;

    void touchDown(int id, const engine::Vec2& point) override;
    void touchMove(int id, const engine::Vec2& point) override;
    void touchUp(int id, const engine::Vec2& point) override;
    void backKey() override;
    bool screenshot(const std::string& file, std::string& error) override;
    void storeOutcome(bool complete) override;
    bool typeText(const std::string& text, std::string& error) override;
    bool settle(std::string& error) override;

    engine::SdlRenderer& m_renderer;
    SDL_Window* m_window;
    std::unique_ptr<InputMapper> m_input;
    std::unique_ptr<ScriptPlayer> m_script;
    platform::DesktopStore* m_store = nullptr;
    std::atomic<double> m_virtualTime{0.0};
};
