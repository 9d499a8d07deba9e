#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The in-battle tutorial step GGT_SHOT_HEAD (a stand-in, see GuideGameBaseLayer): the head-shot step:
// touching it ends it, through the battle scene that holds its host.
class GuideGame12ShotHead : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame12ShotHead)
    GuideGame12ShotHead() : GuideGameTouchLayer(GGT_SHOT_HEAD) {}

protected:
    void onTouched() override;
};
