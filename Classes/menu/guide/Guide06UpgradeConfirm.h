#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_UPGRADE_CONFIRM (a stand-in, see RestrictLayer).
class Guide06UpgradeConfirm : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide06UpgradeConfirm)
    bool init() override { return initStep("Guide06UpgradeConfirm"); }
};
