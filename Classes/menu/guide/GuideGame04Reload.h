#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The reload step: the reload button under the opening ends the lesson.
class GuideGame04Reload : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame04Reload)
    GuideGame04Reload() : GuideGameBaseLayer(GGT_RELOAD) {}
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
