#pragma once

#include "engine/base/Types.h"
#include "menu/guide/GuideGameType.h"
#include "menu/guide/GuideLook.h"
#include "menu/guide/GuideScreen.h"

// The look of one in-battle tutorial step, read by GuideGameBaseLayer: the pointer with its
// rotation, place and bob, the pulsing marker, the tutor figure, the text with its width and
// place, and the spotlight's opening. The step classes keep only their touch rules and actions.
struct GuideGameLook {
    const char* name = "";
    GuidePointer pointer = GuidePointer::NONE;
    float rotation = 0.f;
    engine::Vec2 pointerAt;
    engine::Vec2 bob;
    float bobTime = 0.4f;
    const char* marker = nullptr;  // a pulsing picture beside the pointer
    engine::Vec2 markerAt;
    GuideFigure figure = GuideFigure::NONE;
    engine::Vec2 figureOffset;  // layoutParentRightBottom for the boy
    int text = 0;               // "guide_game_%02d"
    float textWidth = 370.f;
    GuidePlace textPlace = GuidePlace::AT;  // on the figure when there is one, else on the step
    engine::Vec2 textOffset;
    bool typed = true;  // steps 5 to 7 load their text but never type it
    engine::Rect opening{-1.f, -1.f, 0.f, 0.f};
    bool panels = true;  // steps 1 and 2 have none and are not fitted to the screen

    static GuideGameLook of(GuideGameType type, const GuideScreen& screen);
};
