#pragma once

#include "frame/UILayer.h"

// A panel that lets touches through to the layers below unless one of its buttons is hit. Its
// visible flag is not tested, so a hidden EmptyLayer whose buttons are visible still presses them.
class EmptyLayer : public UILayer {
public:
    static EmptyLayer* create();

    bool onTouchBegan(engine::Touch* touch) override;
};
