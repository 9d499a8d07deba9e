#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The fire step: a finger on the gun inside the opening fires; the battle moves on.
class GuideGame02Fire : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame02Fire)
    GuideGame02Fire() : GuideGameBaseLayer(GGT_FIRE) {}
};
