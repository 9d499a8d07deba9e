#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The gun-switch step: the switch button under the opening.
class GuideGame11Switch : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame11Switch)
    GuideGame11Switch() : GuideGameBaseLayer(GGT_SWITCH) {}
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
