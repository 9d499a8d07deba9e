#pragma once

// The activity's window focus: losing it pauses the music; regaining it resumes the music that
// focus loss or the background paused (only while music is enabled).
class WindowFocus {
public:
    static void onChanged(bool hasFocus);
};
