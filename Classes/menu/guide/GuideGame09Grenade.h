#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_GRENADE (a stand-in, see GuideGameBaseLayer).
class GuideGame09Grenade : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame09Grenade)
    GuideGame09Grenade() : GuideGameBaseLayer(GGT_GRENADE) {}
};
