#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_FIRE (a stand-in, see GuideGameBaseLayer).
class GuideGame02Fire : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame02Fire)
    GuideGame02Fire() : GuideGameBaseLayer(GGT_FIRE) {}
};
