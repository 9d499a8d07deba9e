#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_WEAPON (a stand-in, see RestrictLayer).
class Guide01Weapon : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide01Weapon)
    bool init() override { return initStep("Guide01Weapon"); }
};
