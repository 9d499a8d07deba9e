#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_UNLOCK (a stand-in, see RestrictLayer).
class Guide03Unlock : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide03Unlock)
    bool init() override { return initStep("Guide03Unlock"); }
};
