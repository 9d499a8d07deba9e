#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_EQUIP (a stand-in, see RestrictLayer).
class Guide08Equip : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide08Equip)
    bool init() override { return initStep("Guide08Equip"); }
};
