#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_NAME (a stand-in, see RestrictLayer).
class Guide15Name : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide15Name)
    bool init() override { return initStep("Guide15Name"); }

    // The step's name plate was tapped; the name popup clears it when it closes or sends.
    static inline bool s_isClicked = false;
};
