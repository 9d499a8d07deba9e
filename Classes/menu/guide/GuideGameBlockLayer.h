#pragma once

#include "engine/base/Create.h"
#include "frame/Layer.h"

// Holds the battle still for the tutorial: it claims every touch and consumes the Back key while
// the battle's tutorial host waits for its first step.
class GuideGameBlockLayer : public Layer {
public:
    ENGINE_CREATE_FUNC(GuideGameBlockLayer)

    bool onTouchBegan(engine::Touch*) override { return true; }
    bool onKeyBackClicked() override { return true; }
};
