#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_GUN (a stand-in, see RestrictLayer).
class Guide02Gun : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide02Gun)
    bool init() override { return initStep("Guide02Gun"); }
};
