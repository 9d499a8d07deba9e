#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_PAUSE (a stand-in, see GuideGameBaseLayer).
class GuideGame05Pause : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame05Pause)
    GuideGame05Pause() : GuideGameBaseLayer(GGT_PAUSE) {}
};
