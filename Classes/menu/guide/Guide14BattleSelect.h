#pragma once

#include "engine/base/Create.h"
#include "menu/guide/RestrictLayer.h"

// The tutorial step GT_BATTLE_SELECT (a stand-in, see RestrictLayer).
class Guide14BattleSelect : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Guide14BattleSelect)
    bool init() override { return initStep("Guide14BattleSelect"); }
};
