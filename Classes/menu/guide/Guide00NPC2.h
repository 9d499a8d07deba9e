#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_NPC2 (a stand-in, see RestrictLayer).
class Guide00NPC2 : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide00NPC2)
    bool init() override { return initStep("Guide00NPC2"); }
};
