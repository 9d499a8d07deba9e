#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_AMMO (a stand-in, see RestrictLayer).
class Guide07Ammo : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide07Ammo)
    bool init() override { return initStep("Guide07Ammo"); }
};
