#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The boy pointing the player to the first mission.
class Guide10MissionNPC : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide10MissionNPC)
    void initGuide() override { buildStep(GT_MISSION_NPC); }
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
};
