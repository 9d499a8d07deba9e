#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the name box: the first touch inside it reaches the box and hides the step.
class Guide15Name : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide15Name)
    void initGuide() override { buildStep(GT_NAME); }
    bool onTouchBegan(engine::Touch* touch) override;

    // Set when the name box was touched through the step; the name popup clears it when it closes
    // or sends.
    static inline bool s_isClicked = false;
};
