#pragma once

#include <cstddef>
#include <string>

#include "desktop/Script.h"

// What a script's steps do to the running game.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // In design points; taps, holds and drags are touch id 0.
    virtual void touchDown(int id, const engine::Vec2& point) = 0;
    virtual void touchMove(int id, const engine::Vec2& point) = 0;
    virtual void touchUp(int id, const engine::Vec2& point) = 0;
    virtual void backKey() = 0;
    // The last drawn frame; false (with a message) when it cannot be written.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    // How the desktop store ends the purchases asked from now on.
    virtual void storeOutcome(bool complete) = 0;
    // Text into the open text field; false (with a message) when none is open.
    virtual bool typeText(const std::string& text, std::string& error) = 0;
    // Returns once no server request is in flight; false (with a message) when that takes too long.
    virtual bool settle(std::string& error) = 0;
};

// Plays a script one frame at a time: before each frame the steps due are carried out, up to the
// first one that takes frames (a wait, the release of a tap, the moves of a drag). Down, move and
// up, typing and settling take no frame.
class ScriptPlayer {
public:
    enum class Result {
        RUN_FRAME,  // draw a frame, then call again
        FINISHED,   // every step is done
        QUIT,       // the script asked to end the run
        FAILED,     // a step failed; see getError()
    };

    ScriptPlayer(Script script, ScriptHost& host) : m_script(std::move(script)), m_host(host) {}

    Result beforeFrame();
    const std::string& getError() const { return m_error; }

private:
    Result fail(const ScriptStep& step, const std::string& problem) {
        m_error = "line " + std::to_string(step.line) + ": " + problem;
        return Result::FAILED;
    }
    void next() {
        ++m_index;
        m_progress = 0;
    }

    Script m_script;
    ScriptHost& m_host;
    std::size_t m_index = 0;
    int m_progress = 0;  // frames the current step has taken
    std::string m_error;
};
