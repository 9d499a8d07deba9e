#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace engine

// The small pieces every armoury and loadout screen is made of: labels in the menu's bitmap font,
// sized nine-slices of atlas frames, buttons carrying a label, and the dimmed look of a button
// that cannot be used. Engine colour and opacity do not cascade, so a button's look is set on the
// button and everything under it.
class MenuWidgets {
public:
    static constexpr uint8_t DIMMED_OPACITY = 76;

    // A label of the text in "Font/VURUVA_2014.fnt" at that scale; null when the font is missing.
    static engine::LabelBMFont* label(const std::string& text, float scale);
    static engine::LabelBMFont* label(const std::string& text, float scale, const engine::Color3B& colour);
    // A nine-slice of the atlas frame with its cap rectangle, sized; null when the frame is missing.
    static engine::Scale9Sprite* scale9(const std::string& frame, const engine::Rect& caps, float width,
                                        float height);
    // A pressed-to-0.8 button (ScaleMenuItemSprite) on the image, the same node pressed or not.
    static engine::MenuItem* button(engine::Node* image, engine::Ref* target,
                                    engine::SEL_MenuHandler handler);
    // A plain button (no press scaling) on the image.
    static engine::MenuItem* plainButton(engine::Node* image, engine::Ref* target,
                                         engine::SEL_MenuHandler handler);
    // A popup's close button: the icon in a 100 x 60 holder, 20 points right of its centre, so the
    // touch area reaches past the icon towards the popup's corner; null when the icon is missing.
    static engine::MenuItem* closeButton(engine::Node* icon, engine::Ref* target,
                                         engine::SEL_MenuHandler handler);
    // An empty node of that size (the image of an invisible button, a holder).
    static engine::Node* box(float width, float height);

    // "item_%02d.png": the picture of buff 0-7.
    static std::string itemFrame(int buff);

    // Dimmed: disabled, it and everything under it at opacity 76; else enabled at 255.
    static void setDimmed(engine::MenuItem* button, bool dimmed);
    // The node and every descendant at the opacity.
    static void setTreeOpacity(engine::Node* node, uint8_t opacity);

private:
    MenuWidgets() = delete;
};
