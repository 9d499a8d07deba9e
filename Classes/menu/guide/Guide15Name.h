#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_NAME (a stand-in, see RestrictLayer).
class Guide15Name : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide15Name)
    bool init() override { return initStep("Guide15Name"); }
};
