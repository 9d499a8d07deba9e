#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The overheat step: a tap after its text ends it through the battle scene.
class GuideGame08Overheat : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame08Overheat)
    GuideGame08Overheat() : GuideGameTouchLayer(GGT_OVERHEAT) {}

protected:
    void onTouched() override;
};
