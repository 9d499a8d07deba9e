#pragma once

#include "engine/ui/MenuItemSprite.h"

// The button of every screen: while pressed it shrinks to 0.8 of the scale it had when the press
// began, instead of switching to its selected image (the normal image stays on screen). Register
// it with Layer::registerMenuItem; the layer's button dispatcher presses and activates it.
class ScaleMenuItemSprite : public engine::MenuItemSprite {
public:
    static constexpr float PRESSED_SCALE = 0.8f;

    // `disabled` may be null; the handler is a member of the target taking the sender.
    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                       engine::Ref* target, engine::SEL_MenuHandler handler);
    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Ref* target,
                                       engine::SEL_MenuHandler handler);

    void selected() override;
    void unselected() override;

    float getSavedScale() const { return m_savedScale; }

private:
    float m_savedScale = 1.f;  // the scale in force when the button was last pressed
};
