#pragma once

#include "engine/ui/MenuItemSprite.h"

// The button of every screen.
class ScaleMenuItemSprite : public engine::MenuItemSprite {
public:
    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Ref* target,
                                       engine::SEL_MenuHandler handler);
};
