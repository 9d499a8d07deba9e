#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl introducing the battle, over the battle marker's spotlight; only her own tap ends it.
class Guide16Battle : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide16Battle)
    void initGuide() override { buildStep(GT_BATTLE_INTRO); }
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
};
