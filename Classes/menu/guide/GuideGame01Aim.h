#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_AIM (a stand-in, see GuideGameBaseLayer).
class GuideGame01Aim : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame01Aim)
    GuideGame01Aim() : GuideGameBaseLayer(GGT_AIM) {}
};
