#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_SWITCH (a stand-in, see GuideGameBaseLayer).
class GuideGame11Switch : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame11Switch)
    GuideGame11Switch() : GuideGameBaseLayer(GGT_SWITCH) {}
};
