#pragma once

#include "frame/Layer.h"

// The base of the menu panels and dialogs, with their shared helpers.
class UILayer : public Layer {
public:
    static constexpr float FADE_TIME = 0.2f;      // seconds
    static constexpr float UI_TOP_HEIGHT = 88.f;  // design units: the hub's top bar

    static UILayer* create();

    // Adds a black cover of alpha 76 sized to the node's content size (as it is now) as the
    // node's last child, and returns it.
    static engine::LayerColor* addDarkCover(engine::Node* node);
    // Fades every descendant of the node in (or out) over FADE_TIME, depth first; the node itself
    // is not faded.
    static void fadeIn(engine::Node* node);
    static void fadeOut(engine::Node* node);

    // The nine-slice button frames ("button_frame.png", "button_down_frame.png", caps x 10, y 15,
    // 50 x 14); null when the picture is missing. The four frames below have no picture at all.
    static engine::Node* getButtonFrame();
    static engine::Node* getButtonDownFrame();
    static engine::Node* getYellowButtonFrame() { return nullptr; }
    static engine::Node* getGreyButtonShortFrame() { return nullptr; }
    static engine::Node* getGreyButtonLongFrame() { return nullptr; }
    static engine::Node* getGreyButtonSelectedFrame() { return nullptr; }
};
