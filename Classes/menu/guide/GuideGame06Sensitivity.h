#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The sensitivity step (never launched): the slider under the opening.
class GuideGame06Sensitivity : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame06Sensitivity)
    GuideGame06Sensitivity() : GuideGameBaseLayer(GGT_SENSITIVITY) {}
};
