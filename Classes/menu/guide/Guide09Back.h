#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the weapon panel's back button.
class Guide09Back : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide09Back)
    void initGuide() override { buildStep(GT_BACK); }
};
