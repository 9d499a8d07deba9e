#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The buy-a-magazine step: the buy button under the opening moves the battle on.
class GuideGame03Bullet : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame03Bullet)
    GuideGame03Bullet() : GuideGameBaseLayer(GGT_BULLET) {}
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
