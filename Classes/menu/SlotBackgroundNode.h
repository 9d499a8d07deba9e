#pragma once

#include "frame/widgets/ScissorNode.h"

// The slot machine's reel window: it clips the reels to its 996 x 380 rectangle, so the cells
// that wrap round show only inside it.
class SlotBackgroundNode : public ScissorNode {
public:
    static constexpr float WIDTH = 996.f;
    static constexpr float HEIGHT = 380.f;

    static SlotBackgroundNode* create();
    bool init() override;
};
