#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_OVERHEAT (a stand-in, see GuideGameBaseLayer): the overheat step: touching
// it ends it, through the battle scene that holds its host.
class GuideGame08Overheat : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame08Overheat)
    GuideGame08Overheat() : GuideGameTouchLayer(GGT_OVERHEAT) {}

protected:
    void onTouched() override;
};
