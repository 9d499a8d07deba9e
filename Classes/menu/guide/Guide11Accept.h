#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The pointer at the briefing's accept button, or at the battle entry's start button.
class Guide11Accept : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide11Accept)
    void initGuide() override;

    // The step points at the battle entry's start button rather than the briefing's accept.
    static inline bool s_isBattle = false;
};
