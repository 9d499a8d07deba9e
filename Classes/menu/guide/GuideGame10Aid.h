#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The first-aid step: the kit button under the opening.
class GuideGame10Aid : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame10Aid)
    GuideGame10Aid() : GuideGameBaseLayer(GGT_AID) {}
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
