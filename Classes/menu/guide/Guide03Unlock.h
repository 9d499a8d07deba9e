/*
 * Builds the GT_UNLOCK step; claimWhileTyping decides whether a touch is claimed, and
 * completeOrSpotlight handles the end of a claimed one.
 */
#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl pointing at the unlock button.
class Guide03Unlock : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide03Unlock)
    void initGuide() override { buildStep(GT_UNLOCK); }
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
