#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_VOICE (a stand-in, see RestrictLayer).
class GuideVoice : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(GuideVoice)
    bool init() override { return initStep("GuideVoice"); }
};
