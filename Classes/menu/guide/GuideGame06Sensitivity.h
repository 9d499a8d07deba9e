#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_SENSITIVITY (a stand-in, see GuideGameBaseLayer).
class GuideGame06Sensitivity : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame06Sensitivity)
    GuideGame06Sensitivity() : GuideGameBaseLayer(GGT_SENSITIVITY) {}
};
