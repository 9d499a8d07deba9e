#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The grenade step: the girl points at the grenade button under the opening.
class GuideGame09Grenade : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame09Grenade)
    GuideGame09Grenade() : GuideGameBaseLayer(GGT_GRENADE) {}
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
