#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_RESUME (a stand-in, see GuideGameBaseLayer).
class GuideGame07Resume : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame07Resume)
    GuideGame07Resume() : GuideGameBaseLayer(GGT_RESUME) {}
};
