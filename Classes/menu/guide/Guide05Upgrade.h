/*
 * Runs the upgrade step: a tap while the text is typing finishes the text, and later touches go to
 * RestrictLayer's spotlight handling.
 */
#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The girl pointing at the upgrade button.
class Guide05Upgrade : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide05Upgrade)
    void initGuide() override { buildStep(GT_UPGRADE); }
    bool onTouchBegan(engine::Touch* touch) override { return claimWhileTyping(touch); }
    void onTouchEnded(engine::Touch* touch) override { completeOrSpotlight(touch); }
};
