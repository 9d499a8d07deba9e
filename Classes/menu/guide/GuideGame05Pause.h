#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The pause step (never launched): the pause button under the opening.
class GuideGame05Pause : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame05Pause)
    GuideGame05Pause() : GuideGameBaseLayer(GGT_PAUSE) {}
};
