#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the loadout's start button.
class Guide12Play : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide12Play)
    void initGuide() override { buildStep(GT_PLAY); }
};
