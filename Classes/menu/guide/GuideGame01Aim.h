#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The aim step: a drag inside the opening turns the view; the battle moves on.
class GuideGame01Aim : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame01Aim)
    GuideGame01Aim() : GuideGameBaseLayer(GGT_AIM) {}
};
