#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_BOX (a stand-in, see GuideGameBaseLayer): the gift-box step: touching it
// ends it, through the battle scene that holds its host.
class GuideGame13Box : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame13Box)
    GuideGame13Box() : GuideGameTouchLayer(GGT_BOX) {}

protected:
    void onTouched() override;
};
