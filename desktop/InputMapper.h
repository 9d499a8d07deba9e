#pragma once

#include <SDL.h>

// Turns the window's events into the calls the Java activity would make:
// - the left mouse button is touch id 0 (press, move while held, release; in window pixels);
//   losing focus while it is held cancels the touch;
// - Escape and Backspace are the Back key, except that Backspace, Return and typed text go to
//   the text input while an edit box is open; the Menu key is the Menu key;
// - focus gained and lost go to the activity's focus callback;
// - minimising and restoring send the game to the background and back; while minimised the
//   runner draws no frames;
// - a lost render device or lost render targets are a lost GL context: a second native
//   initialisation;
// - closing the window ends the run.
class InputMapper {
public:
    InputMapper(int frameWidth, int frameHeight);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    void handle(const SDL_Event& event);

    bool isMinimised() const { return m_minimised; }
    bool quitRequested() const { return m_quit; }

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void onKeyDown(const SDL_KeyboardEvent& event);

    int m_frameWidth;
    int m_frameHeight;
    bool m_touching = false;
    bool m_minimised = false;
    bool m_quit = false;
};
