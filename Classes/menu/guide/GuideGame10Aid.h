#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_AID (a stand-in, see GuideGameBaseLayer).
class GuideGame10Aid : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame10Aid)
    GuideGame10Aid() : GuideGameBaseLayer(GGT_AID) {}
};
