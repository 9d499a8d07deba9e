#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl introducing the battle mode; leads to the name box and its dialog.
class Guide13Battle : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide13Battle)
    void initGuide() override { buildStep(GT_BATTLE); }
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
};
