#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class LabelTTF;
class MenuItem;
class Node;
class Ref;
class Sprite;
}  // namespace engine
class Layer;

// The tree both mail popups share: the dimming cover, the background, the title strip with its
// caption and name, the body box, the green button at the bottom right and the back button.
struct MailPopupParts {
    engine::Sprite* background = nullptr;
    engine::Node* strip = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::MenuItem* greenButton = nullptr;  // null when not asked for
    engine::MenuItem* backButton = nullptr;

    // The popup as a black cover of alpha 100 larger than the screen, so that centred it claims
    // every touch.
    static bool initCover(Layer* popup);
    // Builds the tree on the popup and registers the buttons (green first); false when a picture
    // is missing. An empty button caption key leaves the green button out.
    bool build(Layer* popup, const std::string& captionKey, const std::string& name,
               const std::string& buttonKey, engine::SEL_MenuHandler onButton,
               engine::SEL_MenuHandler onBack);
    // A TrueType text laid out in the body's 560 x 240 box, left-aligned, on the background.
    engine::LabelTTF* addBodyText(const std::string& text);
};
