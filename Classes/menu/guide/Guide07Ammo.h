#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl pointing at the ammunition button; the weapon panel moves on after the purchase.
class Guide07Ammo : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide07Ammo)
    void initGuide() override { buildStep(GT_AMMO); }
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
