#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_BATTLE (a stand-in, see RestrictLayer).
class Guide13Battle : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide13Battle)
    bool init() override { return initStep("Guide13Battle"); }
};
