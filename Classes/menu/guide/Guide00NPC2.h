#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl holding the map; leads to the voice-over.
class Guide00NPC2 : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide00NPC2)
    void initGuide() override { buildStep(GT_NPC2); }
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
};
