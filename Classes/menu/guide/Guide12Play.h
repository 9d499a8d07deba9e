#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_PLAY (a stand-in, see RestrictLayer).
class Guide12Play : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide12Play)
    bool init() override { return initStep("Guide12Play"); }
};
