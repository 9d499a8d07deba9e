#pragma once

// The screen shape the tutorial's steps are laid out by: the design height H of the step layer
// (the scaled design height when the screen scales its height, else 614) and the two ratio
// classes the step tables tell apart (4:3 is tested first).
struct GuideScreen {
    float width = 1024.f;
    float height = 614.f;
    bool ratio43 = false;
    bool ratio169 = false;
    bool scalesHeight = false;

    // The current screen's shape; the design shape before any screen is made.
    static GuideScreen current();
};
