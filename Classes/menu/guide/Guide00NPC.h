#pragma once

#include <string>

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_NPC (a stand-in, see RestrictLayer).
class Guide00NPC : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide00NPC)
    bool init() override { return initStep("Guide00NPC"); }

    // The pointer figure and the text the first step shows.
    static inline std::string s_hand;
    static inline int s_text = 0;
};
