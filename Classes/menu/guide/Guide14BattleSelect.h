#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the battle marker.
class Guide14BattleSelect : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide14BattleSelect)
    void initGuide() override { buildStep(GT_BATTLE_SELECT); }
};
