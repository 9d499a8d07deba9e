#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_BULLET (a stand-in, see GuideGameBaseLayer).
class GuideGame03Bullet : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame03Bullet)
    GuideGame03Bullet() : GuideGameBaseLayer(GGT_BULLET) {}
};
