#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_UNLOCK_CONFIRM (a stand-in, see RestrictLayer).
class Guide04UnlockConfirm : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide04UnlockConfirm)
    bool init() override { return initStep("Guide04UnlockConfirm"); }
};
