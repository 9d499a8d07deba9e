#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_UPGRADE (a stand-in, see RestrictLayer).
class Guide05Upgrade : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide05Upgrade)
    bool init() override { return initStep("Guide05Upgrade"); }
};
