#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the unlock dialog's button.
class Guide04UnlockConfirm : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide04UnlockConfirm)
    void initGuide() override { buildStep(GT_UNLOCK_CONFIRM); }
};
