#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the upgrade dialog's button.
class Guide06UpgradeConfirm : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide06UpgradeConfirm)
    void initGuide() override { buildStep(GT_UPGRADE_CONFIRM); }
};
