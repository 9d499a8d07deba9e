#pragma once

#include "engine/nodes/LayerColor.h"

// A transparent node that passes the opacity it is given to its direct children that carry colour
// and opacity, so that the engine's ordinary fades fade a group. Grandchildren, other children and
// its own colour and opacity are left alone.
class AlphaNode : public engine::LayerColor {
public:
    static AlphaNode* create();

    bool init() override;
    void setOpacity(uint8_t opacity) override;
};
