#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideGameBaseLayer.h"

// The resume step (never launched): the resume button under the opening.
class GuideGame07Resume : public GuideGameBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideGame07Resume)
    GuideGame07Resume() : GuideGameBaseLayer(GGT_RESUME) {}
};
