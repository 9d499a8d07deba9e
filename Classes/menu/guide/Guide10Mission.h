#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_MISSION (a stand-in, see RestrictLayer).
class Guide10Mission : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide10Mission)
    bool init() override { return initStep("Guide10Mission"); }
};
