#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl pointing at the equip button; the weapon panel moves on after equipping.
class Guide08Equip : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide08Equip)
    void initGuide() override { buildStep(GT_EQUIP); }
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
