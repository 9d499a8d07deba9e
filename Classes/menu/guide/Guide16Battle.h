#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_BATTLE_INTRO (a stand-in, see RestrictLayer).
class Guide16Battle : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide16Battle)
    bool init() override { return initStep("Guide16Battle"); }
};
