#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

// One step of a runner script. Points are in design points (y up).
struct ScriptStep {
    enum class Kind { WAIT, TAP, HOLD, DRAG, DOWN, MOVE, UP, BACK, SHOT, TYPE, SETTLE, STORE, QUIT };

    Kind kind = Kind::WAIT;
    int line = 0;           // in the script file
    int frames = 0;         // WAIT: frames to run; HOLD: frames held down; DRAG: frames of moves
    int id = 0;             // DOWN, MOVE, UP: the touch id
    engine::Vec2 from;      // TAP, HOLD, DRAG, DOWN, MOVE, UP
    engine::Vec2 to;        // DRAG
    std::string file;       // SHOT
    std::string text;       // TYPE
    bool complete = false;  // STORE: the desktop store completes (else cancels) what is asked next
};

// A runner script: one step per line, blank lines and lines starting with '#' skipped. Taps,
// holds and drags are touch id 0, as the mouse is; down, move and up drive touches of their own,
// several at once.
//   wait N                  run N frames
//   tap X Y                 press at (X, Y), release a frame later
//   hold X Y N              press at (X, Y), keep the touch down N frames, release
//   drag X1 Y1 X2 Y2 N      press at the first point, move to the second over N frames, release
//   down ID X Y             press touch ID (1 or more) at (X, Y); no frame passes
//   move ID X Y             move touch ID, which is down, to (X, Y); no frame passes
//   up ID X Y               release touch ID, which is down, at (X, Y); no frame passes
//   back                    the Back key
//   shot FILE.png           the last drawn frame as a PNG
//   type TEXT               the rest of the line into the open text field, as the keyboard types it
//   settle                  no frame until no game-server batch, battle-server request or
//                           store purchase is in flight (at most 60 s)
//   store complete|cancel   the desktop store completes or cancels the purchases asked from now on
//   quit                    end the run
class Script {
public:
    // False, with "NAME:LINE: what is wrong" in `error`, at the first malformed line.
    static bool parse(const std::string& text, const std::string& name, Script& out, std::string& error);
    static bool load(const std::string& path, Script& out, std::string& error);

    const std::vector<ScriptStep>& steps() const { return m_steps; }

private:
    std::vector<ScriptStep> m_steps;
};
