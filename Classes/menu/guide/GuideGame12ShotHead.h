#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The head-shot step: the girl explains; a tap after her text resumes the battle.
class GuideGame12ShotHead : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame12ShotHead)
    GuideGame12ShotHead() : GuideGameTouchLayer(GGT_SHOT_HEAD) {}

protected:
    void onTouched() override;
};
