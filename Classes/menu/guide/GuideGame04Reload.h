#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_RELOAD (a stand-in, see GuideGameBaseLayer).
class GuideGame04Reload : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame04Reload)
    GuideGame04Reload() : GuideGameBaseLayer(GGT_RELOAD) {}
};
