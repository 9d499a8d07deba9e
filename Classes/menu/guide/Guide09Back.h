#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_BACK (a stand-in, see RestrictLayer).
class Guide09Back : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide09Back)
    bool init() override { return initStep("Guide09Back"); }
};
