#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the first mission marker.
class Guide10Mission : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide10Mission)
    void initGuide() override { buildStep(GT_MISSION); }
};
