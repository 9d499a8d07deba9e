#pragma once

#include <string>

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The boy with the first words (text and hand item set by the hub and by steps 1 and 19): its second showing
// leads to the weapon button.
class Guide00NPC : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(Guide00NPC)
    void initGuide() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;

    // The hand item and the text number of the step (set by the hub's first start and by steps 1
    // and 19), and whether it has acted once in this process.
    static inline std::string s_hand;
    static inline int s_text = 0;
    static inline bool s_hasShowed = false;
};
