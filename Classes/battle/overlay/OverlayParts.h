#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class LabelBMFont;
class Node;
class Ref;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class ScaleMenuItemSprite;
class UIGun;

// The pieces the battle's overlays are built from: their labels, nine-slice panels, the close
// button, the blinking hint and the pop-in and pop-out of the popups.
class OverlayParts {
public:
    static constexpr float POP_START_SCALE = 0.01f;

    // A label of the bitmap font with the text as it is (never a format); null when the font is
    // missing.
    static engine::LabelBMFont* label(const std::string& text, float scale = 1.f);
    // The same for the localised text of the key.
    static engine::LabelBMFont* text(const char* key, float scale = 1.f);
    // The localised text of the key ("" when the strings lack it).
    static std::string string(const char* key);
    // The localised text of the key with its "%d" replaced by the number.
    static std::string format(const char* key, int value);
    // A nine-slice of the frame (caps relative to the frame), at the size; null when missing.
    static engine::Scale9Sprite* panel(const char* frame, const engine::Rect& caps, const engine::Size& size);
    // A nine-slice of a picture file: the source rectangle of the picture and its caps, counted
    // for the owner.
    static engine::Scale9Sprite* picturePanel(engine::Node* owner, const char* file, const engine::Rect& rect,
                                              const engine::Rect& caps, const engine::Size& size);
    // A sprite of the frame or picture, counted for the owner.
    static engine::Sprite* sprite(engine::Node* owner, const std::string& name);
    // The popups' close button: a 100 x 60 node holding "icon_close.png" 20 right of its centre.
    static ScaleMenuItemSprite* closeButton(engine::Node* owner, engine::Ref* target,
                                            engine::SEL_MenuHandler handler);
    // The gun's showcase in its compact view at the scale, its pictures loaded for the owner;
    // null for an id outside 1-16.
    static UIGun* showcase(engine::Node* owner, int gun, float scale);
    // From fully transparent, for ever: fade in 0.3 s, wait 0.5 s, fade out 0.3 s, wait 0.2 s.
    static void blink(engine::Node* node);
    // From scale 0.01: to 1.1 in 0.2 s (ease-out, rate 2), to 1.0 in 0.1 s (ease-in, rate 1.5).
    static void popIn(engine::Node* node);
    // To 1.1 in 0.1 s (ease-out, rate 1.5), to 0.01 in 0.2 s (ease-in, rate 2.5), 0.1 s more, then
    // the call.
    static void popOut(engine::Node* node, std::function<void()> then);
};
