#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl pointing at the gun list; each touch that begins and ends in the opening leads to the unlock step.
class Guide02Gun : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide02Gun)
    void initGuide() override { buildStep(GT_GUN); }
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void doTouchedAction() override;
};
