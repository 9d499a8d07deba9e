#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_MISSION_NPC (a stand-in, see RestrictLayer).
class Guide10MissionNPC : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide10MissionNPC)
    bool init() override { return initStep("Guide10MissionNPC"); }
};
