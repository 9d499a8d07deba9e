#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_ACCEPT (a stand-in, see RestrictLayer).
class Guide11Accept : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide11Accept)
    bool init() override { return initStep("Guide11Accept"); }

    // The step points at the battle screen rather than the briefing.
    static inline bool s_isBattle = false;
};
