#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the bottom bar's weapon button.
class Guide01Weapon : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide01Weapon)
    void initGuide() override { buildStep(GT_WEAPON); }
};
