#pragma once

#include "frame/Layer.h"

// A layer that claims every touch (after pressing its buttons as a plain Layer would) and
// consumes the Back key, so nothing below it ever sees either. The hub is one.
class BlockLayer : public Layer {
public:
    static BlockLayer* create();

    bool onTouchBegan(engine::Touch* touch) override;
    bool onKeyBackClicked() override { return true; }
};
