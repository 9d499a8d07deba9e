#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The trial-box step: the boy explains; a tap after his text resumes the battle.
class GuideGame13Box : public GuideGameTouchLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame13Box)
    GuideGame13Box() : GuideGameTouchLayer(GGT_BOX) {}

protected:
    void onTouched() override;
};
