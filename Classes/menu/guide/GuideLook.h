#pragma once

#include <string>

#include "engine/base/Types.h"
#include "menu/guide/GuideScreen.h"
#include "menu/guide/GuideType.h"

// How a tutor figure, a pointer or a label is placed on its parent.
enum class GuidePlace { NONE, AT, LEFT_BOTTOM, RIGHT_BOTTOM, LEFT_TOP, LEFT, BOTTOM };

enum class GuideFigure { NONE, GIRL, BOY, VOICE_OVER };
enum class GuidePointer { NONE, ARROW, HAND };

// The look of one menu tutorial step, read by GuideBaseLayer: the figure and its hand item, the
// text with its scale and place, the spotlight's opening, the pointer with its rotation, place and
// bob, and which parts fade when the step is shown and hidden. The step classes keep only their
// touch rules and what a tap does.
struct GuideLook {
    const char* name = "";
    GuideFigure figure = GuideFigure::NONE;
    std::string hand;  // the hand item; empty keeps the centred pistol
    GuidePlace figurePlace = GuidePlace::AT;
    engine::Vec2 figureOffset;
    int figureZ = 0;
    int text = -1;  // "guide_%02d"; -1 for none
    float textScale = 1.f;
    float textWidth = 370.f;
    engine::Vec2 textPlace;  // layoutParentLeftTop on the figure
    bool textShown = true;   // step 11 loads its text but never shows it
    engine::Rect opening{-1.f, -1.f, 0.f, 0.f};
    bool panels = false;
    GuidePointer pointer = GuidePointer::NONE;
    float rotation = 0.f;
    engine::Vec2 pointerAt;
    engine::Vec2 bob;
    bool pointerAfterText = false;  // hidden, and still, until the text completes
    bool prompt = false;            // the pulsing tap prompt once the text is complete
    // What showGuide and hideGuide fade: pointer, label and panels ("base"); the figure; on
    // hiding, the label and the prompt alone.
    bool showBase = false, showNpc = false;
    bool hideBase = false, hideNpc = false, hideText = false;

    static constexpr float BOB_TIME = 0.4f;

    // The look of that step on a screen of that shape; `battleEntry` is Guide11Accept::s_isBattle.
    static GuideLook of(GuideType type, const GuideScreen& screen, bool battleEntry);
};
